#include "games/words_timed/widgets/tile_trays.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "ui/motion.h"

namespace nook::words_timed {
namespace {

constexpr float kTrayPadding = 20;
constexpr float kLetterGap = 10;
constexpr Vec2 kLetterSize{95, 104};
/// Two five-letter words fit side by side.
constexpr Vec2 kWordLetterSize{84, 98};
/// So few tiles have room to be larger.
constexpr int kFewLetters = 10;
constexpr Vec2 kLargeLetterSize{116, 128};
constexpr float kWordLetterGap = 6;
constexpr Vec2 kWordGap{48, 16};
constexpr Vec2 kWordSize{220, 124};
constexpr float kCopyGrowSeconds = 0.2f;

/// It never has a seat to go back to, so letting go of it discards it.
class PaletteTile : public DragItemController {
 public:
  explicit PaletteTile(const std::string& letter) : DragItemController(letter) {
    SetName("Letter " + letter);
  }

 private:
  void OnLift() override {
    if (dropSlot() != nullptr) return DragItemController::OnLift();
    GenerateAlphabet();
  }

  /// Leaves a copy in the palette, which takes over the name.
  void GenerateAlphabet() {
    ui::GrowIn(parent()->Add<PaletteTile>(text()), 0, kCopyGrowSeconds);
    SetName("");
  }
};

class PoolTile : public DragItemController {
 public:
  explicit PoolTile(std::string word) : DragItemController(std::move(word)) {
    SetPressScaling(false);
    SetFontSize(ui::kTitle.size);
  }

  void ResetPosition() override {
    if (seat_) seat_->BringToFront();
    DragItemController::ResetPosition();
  }
};

/// A hollow that shows where a tile came from.
Node& AddSeat(Node& parent, Vec2 size) {
  return parent.Add<Box>({.width = size.x, .height = size.y}, ui::kShade, size.y / 5);
}

Layout SpacedWords() {
  Layout layout = Layout::Wrap(0, kTrayPadding);
  layout.gap = kWordGap;
  return layout;
}

}  // namespace

LetterPalette::LetterPalette() : Tray(Layout::Wrap(kLetterGap, kTrayPadding)) {
  SetName("Palette");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    AddSeat(*this, kLetterSize).Add<PaletteTile>(std::string(1, letter));
  }
}

WordTiles::WordTiles(const Texts& words) : Tray(SpacedWords()) {
  SetName("Words");
  const Vec2 size = Count(Join(words, "")) <= kFewLetters ? kLargeLetterSize : kWordLetterSize;
  for (const std::string& word : words) {
    Node& row = AddRow(kWordLetterGap);
    for (const std::string& letter : LettersOf(word)) {
      AddSeat(row, size).Add<DragItemController>(letter);
    }
  }
}

WordPool::WordPool(const Texts& words) : Tray(Layout::Wrap(2 * kLetterGap, kTrayPadding)) {
  SetName("LittleWords");
  for (const std::string& word : words) AddSeat(*this, kWordSize).Add<PoolTile>(ToUpper(word));
}

}  // namespace nook::words_timed
