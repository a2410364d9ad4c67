/*
 * Shows numbered clues and a grid whose rows carry the same numbers, and lets the player fill the
 * grid's slots with letters. CreateQuestion walks the cells once and builds rows and slots as it
 * goes; from then on a change in the slots leads to CheckAnswer. Nothing is judged until the slots
 * are full, and then the question ends, right or wrong. A hint is for the row of the selected
 * slot.
 */
#include "games/words_timed/rhyme_time/controller.h"

#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/rhyme_time/level.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{};
/// Close, so that eleven cells in a row are still large enough to hit.
constexpr float kTightGap = 8;
constexpr float kNumberWidth = 48;
constexpr TextStyle kClueText = ui::Left(ui::OnPaper(ui::kNote)).WithSize(40);

/// A clue for each row of a grid, which is judged as soon as it is full.
class RymeTimeController : public TimedGame<RymeTimeData> {
 public:
  RymeTimeController() : TimedGame(kRules) { footer().Add<LetterPalette>(); }

 private:
  void CreateQuestion() override {
    CreateClues();
    Node& rows = AddBoardZone(board(), Layout::Column(kTightGap));
    Node* row = nullptr;
    for (const MarkerGrid::Cell& cell : grid_.cells()) {
      // Cells must come row by row from column 0, as row is null until the first of them makes it.
      if (cell.column == 0) {
        row = &rows.AddRow(kTightGap);
        row->Add<Label>({.width = kNumberWidth}, std::to_string(cell.row + 1), ui::kQuestion);
      }
      Show(slots_.Add(*row, cell), cell.column);
      // The slot just added is the last one. With greyBoxIndex 2, the third cell of a row turns
      // green, unless it holds a given letter.
      if (cell.kind == MarkerGrid::Kind::kSlot && cell.column == level().greyBoxIndex) {
        PaintGreen(slots_[slots_.count() - 1]);
      }
    }
  }

  void CreateClues() {
    auto& card =
        board().Add<ui::Card>({.name = "Clues"}, Layout::Column(8, {ui::kWideGap, ui::kGap}));
    for (int row = 0; row < Count(level().clues); ++row) {
      Node& line = card.AddRow(0);
      line.Add<Label>({.width = kNumberWidth, .align = Align::kTop}, std::to_string(row + 1),
                      kClueText.WithColor(ui::kBrand));
      line.Add<Label>({.width = kFill}, level().clues[row], kClueText);
    }
    Show(card, 0);
  }

  void CheckAnswer() {
    if (slots_.full()) EndQuestion(grid_.IsSolvedBy(slots_.letters()));
  }

  bool HasHint() const override {
    // Slots are numbered through the whole grid, while hint lists go by row, so the number is
    // turned into a row.
    const int row = grid_.RowOfSlot(slots_.selected());
    return slots_.CanHintEach(grid_.SlotsOfRow(row), hints().OptionsAt(row));
  }
  void RevealHint() override {
    const int row = grid_.RowOfSlot(slots_.selected());
    slots_.HintEach(grid_.SlotsOfRow(row), hints().OptionsAt(row));
  }

  const MarkerGrid grid_ = level().Grid();
  Slots slots_{[this] { CheckAnswer(); }};
};

}  // namespace

GameModule RhymeTimeGame() { return ModuleOf<RymeTimeController>(); }

}  // namespace nook::words_timed
