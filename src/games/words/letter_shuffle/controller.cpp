/*
 * Draws the level's table as a grid of tiles with the shaded cells in blue, and adds a field and a
 * length hint below it. When an edit ends, the field calls CheckAnswer, which compares the text
 * with the answer and, on a match, locks the field and ends the question through the frame.
 */
#include "games/words/letter_shuffle/controller.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "games/words/letter_shuffle/level.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/pieces.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.wait = 0};
constexpr float kColumnDelay = 0.1f;
constexpr float kTableHeight = 500;
constexpr Vec2 kCell{120, 120};
constexpr float kCellGap = 12;
constexpr Color kShadedBlue = Color::Hex(0x1565E8);

/// A grid with shaded letters, and a field for the word that they make.
class LetterShuffleController : public PlainPuzzle<LetterShuffleData> {
  void CreateQuestion() override {
    const StringTable& table = level().table;
    auto& grid = board()
                     .Add<FitBox>({.height = kTableHeight})
                     .Add<ui::Card>({.name = "TableParent"},
                                    Layout::Grid(table.colssss(), kCellGap, kCell, ui::kGap));
    for (int row = 0; row < table.rowsss(); ++row) {
      for (int column = 0; column < table.colssss(); ++column) {
        const Color fill = level().IsShaded(column, row) ? kShadedBlue : ui::kMist;
        // The delay grows with the column and ignores the row, so the grid appears column by
        // column: column 3 waits 0.3 seconds in all rows.
        Appear(grid.Add<ui::Tile>(Trim(table.At(column, row)), fill),
               kColumnDelay * static_cast<float>(column));
      }
    }
    AnswerField& field =
        AddMainField(board(), [this](AnswerField& edited) { CheckAnswer(edited); });
    field.SetUpperCase(false);
    board().Add<Label>({.name = "Lengths"}, level().wordLength, ui::kBody);
  }

  void CheckAnswer(AnswerField& field) {
    // The field keeps the case as typed, so both sides are raised before the comparison: "Apple"
    // matches "APPLE". Other text returns without a verdict and leaves the field open for another
    // try.
    if (ToUpper(field.text()) != ToUpper(level().answer)) return;
    Log::Debug("Correct Answer");
    Log::Debug("show next level");
    field.Accept();
    FinishQuestion(kEnding);
  }
};

}  // namespace

GameModule LetterShuffleGame() { return PlainModule<LetterShuffleController>(); }

}  // namespace nook::words
