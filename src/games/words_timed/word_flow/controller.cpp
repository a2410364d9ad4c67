/*
 * Lays out the word flow board, with left words, one tall middle letter and right words side by
 * side, and judges it once the slots are full. CreateSlots fills slots_ and hint_places_ in step,
 * row by row and left before right, so a slot's number leads to its word and letter in the hint
 * record. FlowWords reads the letters in that same order. Each change of a slot runs CheckAnswer,
 * and a hint goes through SelectedHint to the slot touched last.
 */
#include "games/words_timed/word_flow/controller.h"

#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"
#include "games/words_timed/word_flow/rules.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.start = FrameRules::Start::kOnOk,
                            .hint_advice = "Tap a gap to get its hint."};
constexpr float kRowGap = 40;
constexpr float kMiddleLetterSize = 96;

/// Words run into one tall middle letter from the left, and out of it to the right.
class WordFlowController : public TimedGame<WordFlowData> {
 public:
  WordFlowController() : TimedGame(kRules) { footer().Add<LetterPalette>(); }

 private:
  /// Where a slot's letter stands in the hint record.
  struct HintPlace {
    int word;
    int letter;
  };

  void CreateQuestion() override {
    Node& sides = AddBoardZone(board(), Layout::Row(kCellGap));
    Node& left = sides.AddColumn(kRowGap);
    // There is one gap fewer than there are rows: three rows give (148 + 40) * 3 - 40 = 524, which
    // is three cells and two gaps, so the middle tile is as tall as the columns beside it.
    const float height = (kCellSize.y + kRowGap) * Count(level().questionData) - kRowGap;
    auto& middle = sides.Add<ui::Tile>({.name = "Middle", .width = kCellSize.x, .height = height},
                                       level().middle_letter(), ui::Tile::kGiven);
    Show(middle, 2).SetFontSize(kMiddleLetterSize);
    Node& right = sides.AddColumn(kRowGap);

    // Counts words, not rows: row r has words 2r and 2r + 1, as the hint lists are ordered.
    int word = 0;
    for (const QuestionData& row : level().questionData) {
      Node& ending = left.Add(Layout::Row(kCellGap).Justified(Justify::kEnd));
      // The turns 0 to 4 follow a row from left to right: first letter, left slots, middle letter,
      // right slots, last letter.
      Show(AddGivenCell(ending, row.first_letter), 0);
      CreateSlots(ending, word++, row.left_slots, 1);
      Node& beginning = right.Add(Layout::Row(kCellGap).Justified(Justify::kStart));
      CreateSlots(beginning, word++, row.right_slots, 3);
      Show(AddGivenCell(beginning, row.last_letter), 4);
    }
  }

  void CreateSlots(Node& row, int word, int count, int turn) {
    for (int letter = 0; letter < count; ++letter) {
      Show(slots_.Add(row), turn);
      hint_places_.push_back({word, letter});
    }
  }

  void CheckAnswer() {
    // This runs at every change, so a board with a free slot is left open without a verdict.
    if (slots_.full()) EndQuestion(AllFlowWordsExist(level(), slots_.letters(), words_));
  }

  bool HasHint() const override {
    // Without a touch selected() would name slot 0, so no hint is on offer until the player has
    // picked a gap.
    return slots_.any_touched() && slots_.CanHintSelected(SelectedHint());
  }
  void RevealHint() override { slots_.HintSelected(SelectedHint()); }
  /// Asked while the slots are still being laid out, too.
  std::string SelectedHint() const {
    // The empty text makes CanHintSelected answer no, so a slot without a hint place simply has no
    // hint.
    if (!IsIndex(hint_places_, slots_.selected())) return {};
    const auto [word, letter] = hint_places_[slots_.selected()];
    return hints().OptionAt(word, letter);
  }

  const WordList& words_ = Words();
  Slots slots_{[this] { CheckAnswer(); }};
  std::vector<HintPlace> hint_places_;
};

}  // namespace

GameModule WordFlowGame() { return ModuleOf<WordFlowController>(); }

}  // namespace nook::words_timed
