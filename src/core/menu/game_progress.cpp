/*
 * Turns stored completion flags and score records into what the menus show for a level or a whole
 * game. A scored game is summed up by its percentage from the score data base, an unscored one by
 * counting its completed levels.
 */
#include "core/menu/game_progress.h"

#include "core/helpers/numbers.h"
#include "core/score/user_score_data_base.h"
#include "core/settings/static_datas.h"
#include "engine/base/lists.h"

namespace nook {

LevelProgress LevelProgress::Of(const LevelInfoList& game, int level) {
  LevelProgress progress;
  // The first level is open from the start; level 3 asks for the completion flag of level 2.
  progress.open = level == 0 || StaticDatas::CheckCompleteLevel(game.moduleName, level - 1);
  progress.won = !game.isScored && StaticDatas::CheckCompleteLevel(game.moduleName, level);
  const auto* records = UserScoreDataBase::Instance().GetLevelScores(game.moduleName);
  // Without a record the flags alone decide, and fill and percentage stay 0.
  if (records == nullptr || !IsIndex(*records, level)) return progress;
  const UserLevelScore& record = (*records)[level];
  const bool numbered = game.levelType == LevelType::LEVEL_BASE;
  // A record can open a level but not close one that the flags have opened.
  progress.open = progress.open || !record.isLocked;
  progress.fill = Ratio(record.score, numbered ? record.totalQuestions : game.QuestionsOf(level));
  progress.percentage = record.percentage;
  return progress;
}

GameProgress GameProgress::Of(const LevelInfoList& game) {
  if (game.levelType == LevelType::IS_SEPARATE_SCENE) return {};
  if (game.isScored) {
    const float percentage = UserScoreDataBase::Instance().GetGamePercentage(game.moduleName);
    return {fmt::format("{}/100", RoundToInt(percentage)), percentage / 100};
  }
  int won = 0;
  for (int level = 0; level < game.totalLevel; ++level) {
    if (StaticDatas::CheckCompleteLevel(game.moduleName, level)) ++won;
  }
  return {fmt::format("{} {} {}", won, Tr("of"), game.totalLevel), Ratio(won, game.totalLevel)};
}

}  // namespace nook
