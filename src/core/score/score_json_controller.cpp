/*
 * Forwards to the shared score database: one call reloads its records, the other rounds their
 * overall mean into text.
 */
#include "core/score/score_json_controller.h"

#include "core/helpers/numbers.h"
#include "core/score/user_score_data_base.h"

namespace nook {

void ScoreJsonController::CheckScoreData() { UserScoreDataBase::Instance().LoadFromJson(); }

std::string ScoreJsonController::OverAllScoreText() {
  return std::to_string(RoundToInt(UserScoreDataBase::Instance().overAllPercentage()));
}

}  // namespace nook
