/*
 * Builds the boards of the sum puzzles: tiles for a sum with a number to strike out, and an
 * equation line with slots for missing operators. Each Build throws away the earlier children and
 * makes new ones. The boards keep plain pointers to those children so that callers can reach them
 * by index, and these hold until the next Build.
 */
#include "games/puzzles/math/boards.h"

#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "games/puzzles/math/level.h"

namespace nook::puzzles {
namespace {

constexpr Vec2 kNumberSize{200, 200};
constexpr Vec2 kTotalSize{300, 200};
constexpr Vec2 kEqualsSize{140, 200};
constexpr float kNumberFont = 96;
constexpr int kMostInRow = 3;

constexpr Vec2 kStrikeSize{210, 14};
constexpr float kStrikeDegrees = -40;

constexpr Vec2 kSlotSize{130, 138};
constexpr float kEquationScale = 1.45f;
constexpr TextStyle kTokenText = ui::OnPaper(ui::kTitle).WithSize(kNumberFont).OneLine();

}  // namespace

SumBoard::SumBoard(std::function<void(int)> on_tap) : on_tap_(std::move(on_tap)) {
  SetHeight(kFill);
}

void SumBoard::Build(const std::vector<std::string>& numbers, const std::string& total) {
  DestroyChildren();
  // The pointers lead to the children just destroyed, so they have to go with them.
  tiles_.clear();
  const auto add_tile = [this](Node & row, Vec2 size, const std::string& text,
                               Color fill) -> auto& {
    auto& tile = row.Add<ui::Tile>({.width = size.x, .height = size.y}, text, fill);
    tile.SetFontSize(kNumberFont);
    tiles_.push_back(&tile);
    return tile;
  };

  Node& lines = AddColumn(ui::kGap);
  // Up to three numbers share one row. More are split over two rows, the first taking the odd one:
  // 5 gives (5 + 1) / 2 = 3, so 3 and 2.
  const int per_row = Count(numbers) <= kMostInRow ? kMostInRow : (Count(numbers) + 1) / 2;
  Node* row = nullptr;
  for (int i = 0; i < Count(numbers); ++i) {
    if (i % per_row == 0) row = &lines.AddRow(ui::kGap);
    ui::Tile& tile = add_tile(*row, kNumberSize, Trim(numbers[i]), ui::kPaper);
    tile.SetName(fmt::format("Number{}", i));
    tile.SetSound("");
    // Without a callback, as in the demo, the tiles get no action.
    if (on_tap_) tile.SetAction([this, i] { on_tap_(i); });
  }
  Node& result = lines.AddRow(0, {.margin = {0, ui::kGap, 0, 0}});
  // Added after the numbers, so a number's index is also its tile index. With three numbers, "="
  // is tile 3 and the total tile 4.
  add_tile(result, kEqualsSize, "=", kClear);
  add_tile(result, kTotalSize, total, ui::kShade);
}

// The line becomes a child of the number's tile and is placed by kNumberSize, so index must be
// that of a number. It starts unfilled and is drawn from the left after the delay.
void SumBoard::ShowCrossImage(int index, float delay, float seconds) {
  auto& line = tile(index).Add<Image>(
      {.width = kStrikeSize.x, .height = kStrikeSize.y, .at = kNumberSize / 2}, ui::kInk,
      FillMethod::kFromLeft, kStrikeSize.y / 2);
  line.SetRotation(kStrikeDegrees);
  line.SetFill(0);
  line.FillTo(1, seconds).Delay(delay);
}

EquationRow::EquationRow() : FitBox(kEquationScale) { SetHeight(kFill); }

void EquationRow::Build(const std::vector<std::string>& tokens) {
  DestroyChildren();
  slots_.clear();
  Node& row = AddRow(ui::kGap);
  for (const std::string& token : tokens) {
    if (token == MathsPuzzleMultiChoiceQuestion::kSlot) {
      // Slots are counted apart from the other tokens: in "8 # 2 = 10" the "#" is the second token
      // but slot 0.
      slots_.push_back(&row.Add<FlipCard>(kSlotSize, kUnknownSide));
      slots_.back()->SetFontSize(kNumberFont);
    } else {
      row.Add<Label>(Trim(token), kTokenText);
    }
  }
  tokens_ = row.children();
}

}  // namespace nook::puzzles
