/*
 * Shows one riddle with a text field, and ends when the typed answer is accepted. The level data
 * decides what is right, and the controller only acts on the verdict.
 */
#include "games/words/working_it_out/controller.h"

#include "games/words/plain/frame.h"
#include "games/words/plain/pieces.h"
#include "games/words/working_it_out/level.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.stagger = 0.05f};

/// A riddle and a field. A wrong answer just stays there, to be changed.
class WorkingItOutControlller : public PlainPuzzle<WorkingItOutData> {
  void CreateQuestion() override {
    Appear(AddQuestionCard(board(), level().question));
    Appear(AddMainField(board(), [this](AnswerField& field) { CheckAnswer(field); }));
  }

  void CheckAnswer(AnswerField& field) {
    // An empty field is no attempt, so it is not logged as a wrong answer.
    if (field.text().empty()) return;
    const bool right = level().Accepts(field.text());
    Log::Info("{}", right ? "correct Answer" : "wrong Answer");
    if (!right) return;
    // The field is locked first, so the answer cannot be edited while the ending runs.
    field.Accept();
    FinishQuestion(kEnding);
  }
};

}  // namespace

GameModule WorkingItOutGame() { return PlainModule<WorkingItOutControlller>(); }

}  // namespace nook::words
