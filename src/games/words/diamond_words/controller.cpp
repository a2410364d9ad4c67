#include "games/words/diamond_words/controller.h"

#include "engine/base/log.h"
#include "games/words/diamond_words/level.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/letter_row.h"

namespace nook::words {
namespace {

constexpr float kStagger = 0.1f;
constexpr LetterRow::Look kLook{{98, 104}, 10};
// Any larger, and the last rows would lie under a keyboard.
constexpr float kLargestScale = 1;

/// Rows of fields between given letters. Every edit decides afresh whether its row is complete.
class DiamondWordsController : public PlainPuzzle<DiamondWordsData> {
  void CreateQuestion() override {
    Node& diamond = board().Add<FitBox>(kLargestScale).Add(Layout::Column(kLook.gap));
    for (const DiamondWordQuestion& word : level().Questions) {
      auto& row = diamond.Add<LetterRow>(
          word.Pattern(), kLook, [this, &word](LetterRow& edited) { CheckAnswer(edited, word); });
      for (Node* box : row.boxes()) Appear(*box, kStagger * static_cast<float>(rows_.size()));
      rows_.push_back(&row);
    }
    rows_.front()->Offer();
  }

  void CheckAnswer(LetterRow& row, const DiamondWordQuestion& word) {
    row.SetRight(row.Word() == word.Word());
    Log::Debug("{}", row.is_right() ? "correct Answer" : "wrong Answer");
    if (!row.is_right() || OfferNextRow(rows_, row)) return;
    FinishQuestion({.stagger = kStagger, .wait = kStagger * static_cast<float>(piece_count())});
  }

  std::vector<LetterRow*> rows_;
};

}  // namespace

GameModule DiamondWordsGame() { return PlainModule<DiamondWordsController>(); }

}  // namespace nook::words
