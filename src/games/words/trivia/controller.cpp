#include "games/words/trivia/controller.h"

#include <algorithm>
#include <utility>

#include "core/catalogue/game_names.h"
#include "core/game_over/run_result.h"
#include "core/hud/hud_controller.h"
#include "core/hud/option_row.h"
#include "core/hud/question_card.h"
#include "core/settings/static_datas.h"
#include "ui/ui.h"

namespace nook::words {
namespace {

/// Longer than in the puzzles, since the options take some reading.
constexpr float kOptionsShowTime = 1;

}  // namespace

TriviaController::TriviaController()
    : level_(StaticDatas::GetGameLevel()),
      data_(TriviaDataContainer::GetData(engine().assets(), level_)),
      card_(background().Add<QuestionCard>()),
      options_(AddOptionRow({})) {
  card_.Add<Emoji>(data_.levelIcon, 180).SendToBack();
  StaticDatas::triviaTotalQuestions() = Count(data_.questionsData);
  // A category that was finished, and then left without the game-over screen's Home.
  ResetLevel(game_names::kTrivia, level_);

  RunPlan plan = PlanBlock();
  if (plan.first % kTriviaBlock == 0) SetTriviaBlockCorrects(level_, 0);
  // Left set by the game-over screen, it would cost the next math puzzle its instruction.
  StaticDatas::isContinueButton() = false;
  SetPlan(std::move(plan));
}

RunPlan TriviaController::PlanBlock() const {
  const int total = Count(data_.questionsData);
  const int first = std::max(0, StaticDatas::GetLastQuestionOfTrivia(level_));
  return {.total = total,
          .first = first,
          .end = std::min(total, (first / kTriviaBlock + 1) * kTriviaBlock),
          .corrects = std::clamp(StaticDatas::TotalCorrectQuestionsOfTrivia(level_), 0, total),
          .instruction = "TriviaInstruction"};
}

void TriviaController::OnStart() {
  QuestionRun::OnStart();
  // A player who ran out of time may still want to know the answer.
  Listen(hud().time_ran_out, [this] { hint().Allow(); });
}

Step TriviaController::CreateQuestion() {
  const TriviaQuestion& question = data_.questionsData[question_number()];
  options_.SetOptions(question.optionData, question.correctChoice);
  co_await card_.Show(question.currentQuestionData);
  options_.Reveal();
  co_await Wait(kOptionsShowTime);
  Open();
}

Step TriviaController::ClearQuestion(Outcome /*outcome*/) {
  co_await Wait(kQuestionHideTime);
  hint().Close();
  co_await options_.Clear();
  if (!is_last_question()) co_await card_.Hide();
}

void TriviaController::OnCorrect() {
  // A replayed question counts again, so the counts could outgrow what was asked.
  StaticDatas::SetTotalCorrectQuestionOfTrivia(level_,
                                               std::min(corrects(), Count(data_.questionsData)));
  SetTriviaBlockCorrects(level_, TriviaBlockCorrects(level_) + 1);
}

void TriviaController::OnAnswered(int next_question) {
  StaticDatas::SetLastQuestionOfTrivia(level_, next_question);
}

GameModule TriviaGame() {
  return {.create = FactoryOf<TriviaController>(),
          .count_levels = TriviaDataContainer::SetLevelInfo,
          .uses_hud = true};
}

}  // namespace nook::words
