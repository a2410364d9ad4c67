/*
 * Plays one anagram grid: it lays out the crossword and its tiles, lets the player submit once the
 * slots are full, and ends the question by comparing their letters with the grid's solution. The
 * grid is fixed when the controller is built, while the slots hold what changes.
 */
#include "games/words_timed/anagram_grid/controller.h"

#include "engine/base/log.h"
#include "games/words_timed/anagram_grid/level.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.start = FrameRules::Start::kOnOk,
                            .submit = FrameRules::Submit::kWhenAllowed,
                            .clear_interval = 0.1f,
                            .right_delay = 2.5f,
                            .wrong_delay = 2.5f};

/// A small crossword and exactly the tiles that it lacks.
class AnagramGridController : public TimedGame<AnagramGridData> {
 public:
  AnagramGridController() : TimedGame(kRules) {}

 private:
  void CreateQuestion() override {
    Node& table = AddBoardZone(board(), Layout::Grid(grid_.columns(), kCellGap, kCellSize), 1.5f);
    Show(board().Add<WordTiles>(level().words), 0);
    // Cells go in row by row, the order in which MarkerGrid numbers its slots; IsSolvedBy compares
    // letters by that number.
    for (const MarkerGrid::Cell& cell : grid_.cells()) Show(slots_.Add(table, cell), cell.row);
  }

  void OnSubmitButtonClicked() override {
    const bool right = grid_.IsSolvedBy(slots_.letters());
    if (!right) Log::Debug("wrong Formation");
    EndQuestion(right);
  }

  bool HasHint() const override {
    return slots_.CanHintSelectedOnce(hints().AnswerAt(slots_.selected()));
  }
  void RevealHint() override { slots_.HintSelectedOnce(hints().AnswerAt(slots_.selected())); }

  // The TimedGame base is constructed before this member, so level() can be called here.
  const MarkerGrid grid_ = level().Grid();
  Slots slots_{[this] { AllowSubmit(slots_.full()); }};
};

}  // namespace

GameModule AnagramGridGame() { return ModuleOf<AnagramGridController>(); }

}  // namespace nook::words_timed
