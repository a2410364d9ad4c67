/*
 * Collects as many rhymes for a given word as the player finds before the clock runs out. An
 * accepted answer is locked and remembered, and a new field opens below it, so no number of
 * answers completes a word. The timer's callback is the one path to FinishQuestion, which is why
 * each new question must start the clock.
 */
#include "games/words/word_rhyme/controller.h"

#include "core/words/lexicon.h"
#include "core/words/metaphone.h"
#include "engine/base/strings.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/pieces.h"
#include "games/words/word_rhyme/level.h"

namespace nook::words {
namespace {

constexpr float kSecondsPerWord = 60;
constexpr Ending kEnding{.stagger = 0.02f};

/// Every rhyme opens another box. Only the clock ends a word.
class WordRymeController : public PlainPuzzle<WordRymeData> {
 public:
  WordRymeController() {
    // Set once for the whole level. CreateQuestion only starts the clock again, and the same
    // callback then ends that word too.
    AddTimer().OnTimerEnd = [this] {
      HideClock();
      FinishQuestion(kEnding);
    };
  }

 private:
  int CountQuestions() const override { return Count(level().words); }
  const std::string& given() const { return level().words[question()]; }

  void CreateQuestion() override {
    // The given word counts as used from the start, so it cannot be entered as its own rhyme.
    // Assigning the list also forgets the answers to the word before.
    current_rhyme_answers_ = {given()};
    Appear(AddWordCard(board(), given()));
    list_ = &AddFoundWordsList(board());
    CreateNewOption();
    StartClock(kSecondsPerWord);
  }

  void CreateNewOption() {
    Appear(list_->Add<AnswerField>([this](AnswerField& field) { CheckAnswer(field); })).Offer();
  }

  void CheckAnswer(AnswerField& field) {
    if (field.text().empty()) return;
    const std::string word = Trim(field.text());
    // A repeat, a word outside the dictionary and a word that does not rhyme get the same verdict.
    // No new field opens then.
    if (Has(current_rhyme_answers_, word) || !dictionary_.Contains(word) ||
        !Metaphone::Rhymes(given(), word)) {
      return field.ShowVerdict(false);
    }
    current_rhyme_answers_.push_back(word);
    field.Accept();
    CreateNewOption();
  }

  const WordList& dictionary_ = engine().Service<Lexicon>().General();
  Node* list_ = nullptr;
  Texts current_rhyme_answers_;
};

}  // namespace

GameModule WordRhymeGame() { return PlainModule<WordRymeController>(); }

}  // namespace nook::words
