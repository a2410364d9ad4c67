#include "games/words/speed_word/controller.h"

#include "games/words/plain/frame.h"
#include "games/words/plain/pieces.h"
#include "games/words/speed_word/rules.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.stagger = 0.1f};

/// One request at a time, until a word meets it.
class SpeedWordController : public PlainPuzzle<SpeedWordData> {
 public:
  SpeedWordController() {
    // A missing list then closes the level before it begins, and not in the middle.
    for (const SpeedWordQuestion& request : level().QuestionsData) DictionaryOf(request, lexicon_);
  }

 private:
  int CountQuestions() const override { return Count(level().QuestionsData); }
  const SpeedWordQuestion& request() const { return level().QuestionsData[question()]; }

  void CreateQuestion() override {
    Appear(AddQuestionCard(board(), request().question));
    Appear(AddMainField(board(), [this](AnswerField& field) { CheckAnswer(field); }));
  }

  void CheckAnswer(AnswerField& field) {
    if (field.text().empty()) WarnOfEmptyBox();
    const bool right = Answers(field.text(), request(), lexicon_);
    field.ShowVerdict(right);
    if (right) FinishQuestion(kEnding);
  }

  Lexicon& lexicon_ = engine().Service<Lexicon>();
};

}  // namespace

GameModule SpeedWordGame() { return PlainModule<SpeedWordController>(); }

}  // namespace nook::words
