/*
 * Plays one crosswords level: it builds a square of empty slots and the tiles, marks the diagonal
 * slots green, and opens submitting when the square is full. The slots' letters then go to
 * DiagonalsAreRight, which decides the question.
 */
#include "games/words_timed/crosswords/controller.h"

#include "engine/base/lists.h"
#include "games/words_timed/crosswords/rules.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.submit = FrameRules::Submit::kWhenAllowed, .clear_interval = 0.03f};

/// An empty square with two green diagonals, and a word of tiles for each row.
class XWordsController : public TimedGame<XWordsData> {
 public:
  XWordsController() : TimedGame(kRules) {}

 private:
  void CreateQuestion() override {
    const int size = level().wordSize();
    Node& grid = AddBoardZone(board(), Layout::Grid(size, kCellGap, kCellSize));
    Show(board().Add<WordTiles>(level().words), 0);
    // The loop's number is also the slot's number, counted row by row: in a square of 4, cell 5 is
    // the second slot of the second row. The green slots, the hints and the judging all go by it.
    for (int cell = 0; cell < size * size; ++cell) {
      DropItemController& slot = Show(slots_.Add(grid), cell);
      slot.SetTileFill(ui::kPaper);
      if (Has(level().diagonalWordsIndexes, cell)) PaintGreen(slot);
    }
  }

  void OnSubmitButtonClicked() override {
    EndQuestion(DiagonalsAreRight(level(), slots_.letters()));
  }

  bool HasHint() const override {
    return slots_.CanHintSelectedOnce(hints().AnswerAt(slots_.selected()));
  }
  void RevealHint() override { slots_.HintSelectedOnce(hints().AnswerAt(slots_.selected())); }

  // Passing full() rather than true takes the permission back when a change leaves a gap.
  Slots slots_{[this] { AllowSubmit(slots_.full()); }};
};

}  // namespace

GameModule CrosswordsGame() { return ModuleOf<XWordsController>(); }

}  // namespace nook::words_timed
