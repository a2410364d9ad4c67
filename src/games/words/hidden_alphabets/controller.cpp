/*
 * Runs questions whose words stand in boxes and are completed one after another from a keyboard on
 * the screen. words_count_ is both the number of words answered and the place of the current one,
 * so CheckAnswer fills the current box, raises the count and lets StepToNextWord ask the next word
 * or end the question. The question is right only if word_correct_count_ has kept pace. Progress
 * is stored per level in StaticDatas as questions begin and are answered.
 */
#include "games/words/hidden_alphabets/controller.h"

#include "core/hud/demo.h"
#include "core/hud/hud_controller.h"
#include "games/words/quiz/quiz_game.h"
#include "ui/motion.h"

namespace nook::words {
namespace {

constexpr float kKeyHeight = 136;
/// The first word of a play waits this long for each key.
constexpr float kFirstWordDelayPerKey = 0.14f;
constexpr float kHintSeconds = 1.5f;

class Tut_HiddenAlphabets : public Demo {
 public:
  Tut_HiddenAlphabets()
      : Demo({"Tap the letter that is hidden.", "The next word follows at once.",
              "Complete all ten words to score."}) {}

 private:
  Step Play() override {
    constexpr float kDemoKeyHeight = 92;
    const Place place{.width = 560, .height = 128};
    // The numbers are the places of the hidden letters, counted from 0: N in PICNIC and O in
    // DOLPHIN.
    const std::vector<WordBox*> tiles{&stage().Add<WordBox>(place, "PICNIC", 3),
                                      &stage().Add<WordBox>(place, "DOLPHIN", 1)};
    auto& keyboard = stage().Add<AlphabetKeys>(kDemoKeyHeight);
    ui::GrowInTurn(stage().children(), kTurnSeconds);
    for (int count = 0; count < Count(tiles); ++count) {
      WordBox& tile = *tiles[count];
      tile.Ask();
      co_await ShowText(count);
      Node& key = keyboard.key(tile.hidden_letter());
      co_await TapHand(key);
      ui::Pulse(key);
      tile.Answer(tile.hidden_letter());
    }
    // With two words the count is 2, the place of the third and last text.
    co_await ShowText(Count(tiles));
  }
};

}  // namespace

MissingAlpabetsController::MissingAlpabetsController()
    : level_(StaticDatas::GetGameLevel()),
      data_(StoredLevel<MissingAlpabetsData>()),
      words_parent_(background().Add(
          {.name = "Words", .height = kFill},
          Layout::Grid(MissingWordsQuestion::kWords / 2, ui::kGap, {}, {0, 12}).ByColumn())),
      keyboard_(background().Add<AlphabetKeys>(kKeyHeight,
                                               [this](char letter) { CheckAnswer(letter); })) {
  // The keys start invisible and grow in GenerateAlphabets, which runs for the first question
  // only; later questions find them in place.
  for (Node* key : keyboard_.keys()) key->SetScale(0);
  SetPlan({.total = Count(data_.missingWordsQuestions),
           .instruction = data_.Instruction(),
           .demo = FactoryOf<Tut_HiddenAlphabets>(),
           .start_delay = kQuizStartDelay,
           .help = "Tap the letter that is hidden.",
           .seconds_per_question = kQuizSeconds});
}

Node* MissingAlpabetsController::NextTarget() const {
  return is_open() ? &keyboard_.key(current_word().hidden_letter()) : nullptr;
}

Step MissingAlpabetsController::CreateQuestion() {
  hud().SetSubQuestionInfo(true, MissingWordsQuestion::kWords, 0);
  StaticDatas::SetLastQuestionOfHiddenAlphabat(level_, question_number());
  CreateWordBoxes();
  if (question_number() == 0) {
    co_await GenerateAlphabets();
  } else {
    StartTimer();
  }
  DisplayNextWord();
}

void MissingAlpabetsController::CreateWordBoxes() {
  // words_ points to these children, so it must be emptied along with them.
  words_parent_.DestroyChildren();
  words_.clear();
  words_count_ = 0;
  word_correct_count_ = 0;
  Random& random = engine().random();
  const MissingWordsQuestion& question = data_.missingWordsQuestions[question_number()];
  for (const std::string& word : random.Shuffled(question.questionWords)) {
    // The hidden place is drawn afresh each time, so a word can return with another letter
    // missing.
    auto& box = words_parent_.Add<WordBox>(word, random.Index(word));
    AppearInTurn(box, Count(words_), "blockSpwan");
    words_.push_back(&box);
  }
}

Step MissingAlpabetsController::GenerateAlphabets() {
  const int keys = Count(keyboard_.keys());
  for (int key = 0; key < keys; ++key) AppearInTurn(*keyboard_.keys()[key], key, "OptionAppear");
  // The timer is scheduled apart from the wait below, which holds back the first word for 26 *
  // 0.14 = 3.64 s.
  pending().After(TurnsSeconds(keys), [this] { StartTimer(); });
  co_await Wait(static_cast<float>(keys) * kFirstWordDelayPerKey);
}

void MissingAlpabetsController::DisplayNextWord() {
  current_word().Ask();
  hint().ChargeAgain();
  Release();
}

void MissingAlpabetsController::CheckAnswer(char letter) {
  if (!is_open()) return;
  const bool right = current_word().Answer(letter);
  SoundVerdict(right);
  // The count goes up before all_answered() is asked, so the test is already true for the last
  // word. From here on current_word() means the next one.
  ++words_count_;
  hud().UpdateCurrentSubQuestion();
  // The clock stops as soon as the last word is answered, before a miss is played out.
  if (all_answered()) hud().StopTimer();
  // After a miss the next step is left to the callback, so it must not be taken here as well.
  if (!right) return MissPart([this] { StepToNextWord(); });
  ++word_correct_count_;
  StepToNextWord();
}

void MissingAlpabetsController::StepToNextWord() {
  if (!all_answered()) {
    DisplayNextWord();
    hud().ResumeTime();
  } else if (word_correct_count_ == words_count_) {
    AnswerRight();
  } else {
    EndQuestion(Outcome::kWrong);
  }
}

Step MissingAlpabetsController::ShowHint() {
  Hold();
  current_word().ShowHint();
  co_await Wait(kHintSeconds);
  // The hint shows the whole word for a while, then the gap comes back: the player still has to
  // give the letter, and no count changes.
  current_word().Ask();
  Release();
}

Step MissingAlpabetsController::ClearQuestion(Outcome outcome) {
  if (outcome != Outcome::kTimedOut) co_await Wait(kQuestionHideTime);
  // Only the words are cleared; the keyboard stays for the next question.
  co_await ClearInTurn(words_parent_.children());
  co_await Wait(kNextQuestionTime);
}

void MissingAlpabetsController::OnCorrect() {
  StaticDatas::SetTotalCorrectQuestionOfHiddenAlphabat(level_, corrects());
}

void MissingAlpabetsController::OnAnswered(int next_question) {
  StaticDatas::SetLastQuestionOfHiddenAlphabat(level_, next_question);
}

GameModule HiddenAlphabetsGame() {
  return QuizGame<MissingAlpabetsController, MissingAlpabetsData>(MissingAlpabetsData::kQuestions);
}

}  // namespace nook::words
