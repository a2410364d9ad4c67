/*
 * Runs a single question in which tiles with halves of words are paired up again, using PairPicker
 * for the picking. The constructor draws one question of the level and lays out slots and tiles,
 * and CreateQuestion reveals them in that order before it opens the game to taps. Each judged pair
 * arrives in OnPairJudged, which moves the counter and decides whether the whole question counts
 * as correct.
 */
#include "games/words/half_words/controller.h"

#include "core/hud/hud_controller.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "games/words/quiz/pair_demo.h"
#include "games/words/quiz/quiz_game.h"

namespace nook::words {
namespace {

constexpr float kHalfFontSize = 60;
constexpr float kHalvesGap = 8;
constexpr float kOpeningDelay = 0.2f;
constexpr float kJoinSeconds = 0.5f;

/// A slot pair whose halves melt into one word when it is judged.
class CompleteWords : public SlotPair {
 public:
  CompleteWords() : SlotPair(kHalvesGap) {}

  void WordCompleted(bool right) override {
    auto& word = Add<ui::Tile>({.width = kFill, .height = kFill}, GetCompleteWord());
    word.SetFontSize(kHalfFontSize);
    word.Show(right ? ui::Verdict::kRight : ui::Verdict::kWrong);
    word.label().FadeTo(1, kJoinSeconds).From(0);
    row().SetActive(false);
    MarkCorner(mark(), right);
  }

 private:
  // Needs both halves placed, the start in front: GAR and DEN give GARDEN.
  std::string GetCompleteWord() const { return placed().front()->text() + placed().back()->text(); }
};

class Tut_HalfWords : public PairDemo {
 public:
  // The numbers give the order of taps as places in the list of tiles: 0 and 3 join GAR and DEN,
  // then 1 and 2 join PEN and CIL.
  Tut_HalfWords()
      : PairDemo({"Tap the start of a word, then its end.", "Now join the next two halves.",
                  "Rebuild every word to win."},
                 {"GAR", "PEN", "CIL", "DEN"}, {0, 3, 1, 2}) {}

 private:
  void ShowTiles() override {
    ShowSlots<CompleteWords>();
    ShowOptions();
  }
};

PairRound DrawRound(const HalfWordsData& level) {
  const HalfWordsQuestion question = Engine::Current().random().Pick(level.halfWordsDatas);
  return HalfWordsRound(question.questionWords, level.splitingIndex);
}

}  // namespace

// Delegating lets one loaded level serve both the base class, which needs its round before the
// body runs, and the plan that the body sets.
HalfWordsController::HalfWordsController() : HalfWordsController(StoredLevel<HalfWordsData>()) {}

HalfWordsController::HalfWordsController(const HalfWordsData& level)
    : PairPicker(DrawRound(level)) {
  AddSlots<CompleteWords>(background().Add({.name = "Words", .height = Share(3)},
                                           Layout::Grid(2, ui::kWideGap, {}, {0, 12})));
  AddTiles(Share(4), kHalfFontSize);
  SetPlan({.total = 1,
           .instruction = level.Instruction(),
           .demo = FactoryOf<Tut_HalfWords>(),
           .start_delay = kQuizStartDelay,
           .help = "Tap the start of a word, then its end.",
           .seconds_per_question = kQuizSeconds});
}

Step HalfWordsController::CreateQuestion() {
  hud().SetSubQuestionInfo(true, round().pair_count(), 0);
  RevealSlots();
  co_await Wait(TurnsSeconds(round().pair_count()));
  RevealTiles(1);
  // Taps are let in only after the last tile has had its turn, plus a short pause.
  co_await Wait(kOpeningDelay + TurnsSeconds(Count(round().texts())));
  EnableInteraction();
}

void HalfWordsController::OnPairJudged(bool right) {
  Log::Debug("{}", right ? "correct word" : "Wrong word");
  hud().UpdateCurrentSubQuestion();
  hint().ChargeAgain();
  // The question counts once, with the pair that finishes the round, and not at all if a mistake
  // was made on the way.
  if (round().is_finished() && round().IsFaultless()) CountCorrect();
}

Step HalfWordsController::ShowHint() {
  Hold();
  co_await PairPicker::ShowHint();
  Release();
}

Step HalfWordsController::ClearQuestion(Outcome outcome) {
  if (round().is_finished()) Log::Debug("questionCompleted");
  // A question that timed out is cleared at once, while other outcomes stay on view for a moment.
  if (outcome != Outcome::kTimedOut) co_await Wait(kQuestionHideTime);
  co_await ClearBottomPartItems();
  co_await ClearTopPartItems();
  co_await Wait(kNextQuestionTime);
}

GameModule HalfWordsGame() { return QuizGame<HalfWordsController, HalfWordsData>(1); }

}  // namespace nook::words
