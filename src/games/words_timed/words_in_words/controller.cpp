/*
 * Lays out a row for each long word, with its gap as a slot and its other cells as given letters,
 * and offers the little words in a pool. A row has exactly one gap, so a gap's number is also the
 * number of its row, and both the hints and the verdict rely on that. A change in a gap runs
 * CheckAnswer, which ends the question as soon as the gaps are full, whether right or wrong.
 */
#include "games/words_timed/words_in_words/controller.h"

#include "engine/base/strings.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"
#include "games/words_timed/words_in_words/rules.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.clear_interval = 0.1f};
constexpr Vec2 kGapSize{280, kCellSize.y};

/// Long words with a gap each, and a pool of the little words that fill them.
class WordsinWordsController : public TimedGame<WordsinWordsData> {
 public:
  WordsinWordsController() : TimedGame(kRules) {}

 private:
  void CreateQuestion() override {
    Node& rows = AddBoardZone(board(), Layout::Column(2 * kCellGap), 1);
    Show(board().Add<WordPool>(level().littleWords), 0);
    for (const CharacterData& word : level().Characters) {
      Node& row = rows.AddRow(kCellGap);
      // The turn starts at 0 again in each row and grows with each cell, gap or not, so the third
      // cell of any row has turn 2.
      for (int turn = 0; const std::string& cell : word.characterData) {
        if (CharacterData::IsGap(cell)) {
          Show(gaps_.Add(row, kGapSize), turn++);
        } else {
          Show(AddGivenCell(row, ToUpper(cell)), turn++);
        }
      }
    }
  }

  void CheckAnswer() {
    if (gaps_.full()) EndQuestion(MostRowsAreRight(level(), gaps_.letters()));
  }

  bool HasHint() const override {
    // Before a touch this asks for gap 0, so a hint can be had at once. The gap that had the last
    // hint is refused, so the player must touch another to get the next.
    return gaps_.CanHintSelectedOnce(hints().AnswerAt(gaps_.selected()));
  }
  void RevealHint() override { gaps_.HintSelectedOnce(hints().AnswerAt(gaps_.selected())); }

  Slots gaps_{[this] { CheckAnswer(); }};
};

}  // namespace

GameModule WordsInWordsGame() { return ModuleOf<WordsinWordsController>(); }

}  // namespace nook::words_timed
