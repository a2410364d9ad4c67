/*
 * Runs a round in which words are tapped in pairs and placed in slots under two headings. The
 * constructor builds tiles and slots and sets the plan; CreateQuestion then reveals them and turns
 * on the taps. OnPairJudged reports progress to the HUD, and OnTimerEnd costs a life and ends the
 * game.
 */
#include "games/words/love_hate/controller.h"

#include "core/economy/wallet.h"
#include "core/hud/hud_controller.h"
#include "games/words/quiz/pair_demo.h"
#include "games/words/quiz/quiz_game.h"

namespace nook::words {
namespace {

constexpr float kWordFontSize = 50;
constexpr float kPairGap = 14;
constexpr float kHeadingSide = 56;
/// From the start of the level to its words, and to the first tap.
constexpr float kWordsDelay = 1;
constexpr float kLevelShowTime = 2;
constexpr float kFadeSeconds = 0.3f;
constexpr float kEndDelay = 0.1f;

// The numbers are indices into the four words, two to a pair: 0 and 3 are HAPPY and SAD, 2 and 1
// are KIND and CRUEL.
class Tut_LoveHat : public PairDemo {
 public:
  Tut_LoveHat()
      : PairDemo({"Tap a word, then its opposite.", "Now match the next pair.",
                  "Match every pair to win."},
                 {"HAPPY", "CRUEL", "KIND", "SAD"}, {0, 3, 2, 1}) {}

 private:
  void ShowTiles() override {
    ShowOptions();
    ShowSlots<SlotPair>();
  }
};

void AddHeading(Node& row, const char* emoji, const char* title) {
  Node& heading = row.AddRow(kPairGap, {.width = kFill});
  heading.Add<Emoji>(emoji, kHeadingSide);
  heading.Add<Label>(Tr(title), ui::kNote);
}

}  // namespace

// Delegates so that one loaded level serves the base's round, the layout and the plan. The private
// constructor keeps no reference to it.
LoveHateController::LoveHateController() : LoveHateController(StoredLevel<ILikeData>()) {}

LoveHateController::LoveHateController(const ILikeData& level) : PairPicker(level.Round()) {
  AddTiles(Share(3), kWordFontSize);
  Node& answers = background().AddColumn(kPairGap, {.name = "AnswerBG", .height = Share(4)});
  Node& headings = answers.AddRow(ui::kGap);
  AddHeading(headings, "😍", "LOVE");
  AddHeading(headings, "😠", "HATE");
  AddSlots<SlotPair>(answers.Add({.height = kFill}, Layout::Grid(1, kPairGap)));
  // The total is the number of pairs, not of words: six pairs make twelve tiles but a total of 6.
  SetPlan({.total = round().pair_count(),
           .end = 1,
           .instruction = level.Instruction(),
           .demo = FactoryOf<Tut_LoveHat>(),
           .start_delay = kQuizStartDelay,
           .help = "Tap a word, then its opposite.",
           .end_delay = kEndDelay,
           .seconds_per_question = kQuizSeconds,
           .time_out_ends_run = true,
           .hint = {.paid_once_per_run = true}});
}

void LoveHateController::OnStart() {
  PairPicker::OnStart();
  hud().HideQuestionNo();
}

// Slots come at once, words after 1 second, and taps are accepted after 2, since the second wait
// is the difference 2 - 1. Interaction comes last, so no word can be tapped before it has been
// revealed.
Step LoveHateController::CreateQuestion() {
  RevealSlots();
  co_await Wait(kWordsDelay);
  RevealTiles(2);
  co_await Wait(kLevelShowTime - kWordsDelay);
  EnableInteraction();
}

// A wrong pair is not counted as correct, yet the number is still refreshed from the pairs placed
// so far.
void LoveHateController::OnPairJudged(bool right) {
  if (right) CountCorrect();
  // A new question number would take the time-over panel away.
  if (!hud().isTimerOver()) hud().UpdateQuestionNo(round().pairs_placed());
}

void LoveHateController::OnTimerEnd() {
  Wallet::SpendLife();
  GameOver(true);
}

// The finished board stays up for kQuestionHideTime before it fades, whatever the outcome was.
Step LoveHateController::ClearQuestion(Outcome /*outcome*/) {
  co_await Wait(kQuestionHideTime);
  co_await background().FadeTo(0, kFadeSeconds);
}

GameModule LoveHateGame() { return QuizGame<LoveHateController, ILikeData>(ILikeData::kPairs); }

}  // namespace nook::words
