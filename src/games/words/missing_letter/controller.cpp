/*
 * Lays out words with gaps in two columns, each as a row of letters in a box with its own tick. A
 * row hands itself to CheckAnswer, which shows or hides the tick and moves the player on to
 * another row. The level ends when OfferNextRow reports that it has no row to offer.
 */
#include "games/words/missing_letter/controller.h"

#include "engine/base/log.h"
#include "games/words/missing_letter/level.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/letter_row.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{};
constexpr LetterRow::Look kLook{{ui::kSmallestCell, 96}, 6, true};
constexpr float kWordHeight = 164;
constexpr float kMarkSize = 56;
constexpr Insets kMarkMargin{0, -14, -10, 0};

/// Words with gaps, in two columns. A word wears a tick for as long as it is right.
class MissingLetterController : public PlainPuzzle<MissingLetterLevelData> {
 public:
  MissingLetterController() : PlainPuzzle({.stores_progress = false}) {}

 private:
  void CreateQuestion() override {
    Node& columns = board().AddRow(ui::kGap);
    Node& first =
        columns.AddColumn(ui::kGap, {.name = "Set1", .width = kFill, .align = Align::kTop});
    Node& second =
        columns.AddColumn(ui::kGap, {.name = "Set2", .width = kFill, .align = Align::kTop});
    for (const MissingLetterQuestions& word : level().questions) {
      // CreateWord adds to rows_, so its size is the index of the current word. With 5 words the
      // half is 2: words 0 and 1 go left, the other three right.
      CreateWord(Count(rows_) < Count(level().questions) / 2 ? first : second, word);
    }
    rows_.front()->Offer();
  }

  void CreateWord(Node& column, const MissingLetterQuestions& word) {
    auto& box = column.Add<Box>({.height = kWordHeight}, ui::Tile::kGiven, ui::kButtonRadius);
    auto& tick = box.Add<ui::Mark>(
        {.name = "CheckIcon", .align = Align::kTopRight, .margin = kMarkMargin}, kMarkSize);
    // The callback holds references to the word and the tick, so the level's data and the box must
    // outlive the row.
    rows_.push_back(&box.Add<LetterRow>(word.question, kLook, [this, &word, &tick](LetterRow& row) {
      CheckAnswer(row, word.answer, tick);
    }));
  }

  void CheckAnswer(LetterRow& row, const std::string& answer, ui::Mark& tick) {
    // Sets the state both ways, as a right word can be edited into a wrong one and then loses its
    // tick. It must be set before OfferNextRow looks through the rows.
    row.SetRight(row.Word() == answer);
    if (!row.is_right()) return tick.Hide();
    tick.Show(true);
    if (OfferNextRow(rows_, row)) return;
    Log::Debug("level Complete");
    FinishQuestion(kEnding);
  }

  std::vector<LetterRow*> rows_;
};

}  // namespace

GameModule MissingLetterGame() { return PlainModule<MissingLetterController>(); }

}  // namespace nook::words
