/*
 * Shows rows of letters with one gap in each, which the player fills before submitting them
 * together. Slots are added row by row and a row has exactly one, so slot number, row number and
 * hint number are the same; touched_, the rules and the hints rely on this. A change in the slots
 * leads to CheckAnswer, which judges nothing and just opens Submit.
 */
#include "games/words_timed/rows_and_columns/controller.h"

#include "engine/base/lists.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/rows_and_columns/rules.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{
    .submit = FrameRules::Submit::kWhenAllowed, .right_delay = 1, .wrong_delay = 1};

/// One letter is dragged into each row, and then all rows are submitted together.
class RowsAndColumnsController : public TimedGame<RowsAndColomnsData> {
 public:
  RowsAndColumnsController() : TimedGame(kRules), touched_(level().Questions.size()) {
    footer().Add<LetterPalette>();
  }

 private:
  void CreateQuestion() override {
    // Loading has made sure that there is a first row and that the others are as long.
    const int width = Count(level().Questions.front().Characters);
    Node& grid = AddBoardZone(board(), Layout::Grid(width, kCellGap, kCellSize));
    for (const RowsAndColomnsQuestion& row : level().Questions) {
      for (int column = 0; column < width; ++column) {
        const std::string& letter = row.Characters[column];
        if (letter.empty()) {
          Show(slots_.Add(grid), column);
        } else {
          Show(AddGivenCell(grid, letter), column);
        }
      }
    }
  }

  /// Submit opens once every row has had a letter, and then stays open.
  void CheckAnswer() {
    for (int row = 0; row < slots_.count(); ++row) {
      // A flag is never taken back. A letter moved from row 0 to row 1 marks both, and Submit can
      // open with row 0 empty; AllRowsAreWords then says no.
      if (slots_[row].isOccupied()) touched_[row] = true;
    }
    AllowSubmit(!Has(touched_, false));
  }

  void OnSubmitButtonClicked() override {
    EndQuestion(AllRowsAreWords(level(), slots_.letters(), words_));
  }

  bool HasHint() const override {
    return slots_.CanHintSelectedOnce(hints().AnswerAt(slots_.selected()));
  }
  void RevealHint() override { slots_.HintSelectedOnce(hints().AnswerAt(slots_.selected())); }

  const WordList& words_ = Words();
  Slots slots_{[this] { CheckAnswer(); }};
  std::vector<bool> touched_;
};

}  // namespace

GameModule RowsAndColumnsGame() { return ModuleOf<RowsAndColumnsController>(); }

}  // namespace nook::words_timed
