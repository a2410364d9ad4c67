/*
 * Runs a puzzle in which words are traced through syllables. CreateQuestion builds the trace board
 * and hands each traced word to CheckAnswer, which asks the answer sheet about it, shows it if
 * right, and finishes the question once the sheet is full.
 */
#include "games/words/syllable_words/controller.h"

#include "core/settings/volumes.h"
#include "games/words/plain/answer_sheet.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/trace_board.h"
#include "games/words/syllable_words/level.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.stagger = 0.05f};

/// Syllables in a ring. The line of a trace turns green or red.
class SyllableWordsController : public PlainPuzzle<SyllableWordsData> {
 public:
  SyllableWordsController() : PlainPuzzle({.is_typed = false}) {}

 private:
  void CreateQuestion() override {
    trace_ = &board().Add<TraceBoard>(level().questions, Count(level().answers), ui::kHint);
    trace_->on_traced = [this](const std::string& word) { CheckAnswer(word); };
    for (Node* piece : trace_->Pieces()) Appear(*piece);
  }

  void CheckAnswer(const std::string& word) {
    const bool right = answers_.Take(word);
    // The line is coloured before the early return, so that a wrong trace shows its colour too.
    trace_->ring().FlashLine(right ? ui::kRight : ui::kWrong);
    if (!right) return PlayFeedback("Wrong");
    trace_->ShowCurrentFieldData(word);
    if (answers_.all_found()) FinishQuestion(kEnding);
  }

  // Can read the level here because the base class is constructed before the members.
  AnswerSheet answers_{level().answers};
  TraceBoard* trace_ = nullptr;
};

}  // namespace

GameModule SyllableWordsGame() { return PlainModule<SyllableWordsController>(); }

}  // namespace nook::words
