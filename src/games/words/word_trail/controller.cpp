/*
 * Runs a puzzle in which words are traced through a ring of letters. The trace board reports a
 * traced word, the answer sheet decides whether it counts, and the board then shows it. Once the
 * sheet has all its answers the question ends.
 */
#include "games/words/word_trail/controller.h"

#include "games/words/plain/answer_sheet.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/trace_board.h"
#include "games/words/word_trail/level.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.stagger = 0};
constexpr Color kTracedRed = ui::kWrong;

/// Letters in a ring. A trace that is no answer just fades.
class WordTrailController : public PlainPuzzle<WordTrailData> {
 public:
  // Answers are traced here, so the frame is told that nothing is typed.
  WordTrailController() : PlainPuzzle({.is_typed = false}) {}

 private:
  void CreateQuestion() override {
    trace_ = &board().Add<TraceBoard>(level().questionData, Count(level().answerData), kTracedRed);
    trace_->on_traced = [this](const std::string& word) { CheckAnswer(word); };
    for (Node* piece : trace_->Pieces()) Appear(*piece);
  }

  void CheckAnswer(const std::string& word) {
    if (!answers_.Take(word)) return;
    trace_->ShowCurrentFieldData(word);
    // Tested after the word is shown, so the last answer also appears on the board before the
    // ending starts.
    if (answers_.all_found()) FinishQuestion(kEnding);
  }

  AnswerSheet answers_{level().answerData};
  TraceBoard* trace_ = nullptr;
};

}  // namespace

GameModule WordTrailGame() { return PlainModule<WordTrailController>(); }

}  // namespace nook::words
