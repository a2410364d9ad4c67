/*
 * Builds a row of digit tiles and reads presses and drags on the row as a whole. Both go through
 * HandleDrag(), which turns the horizontal position into a digit and reports it when it differs
 * from the one held. Releasing clears the held digit, so the same key can be entered again.
 */
#include "arcade/sudoku/number_drag_handler.h"

#include <fmt/core.h>

#include "ui/motion.h"

namespace nook::arcade::sudoku {
namespace {

constexpr float kKeyGap = 10;
constexpr float kKeyHeight = 170;
constexpr float kKeyTextSize = 72;
constexpr float kKeyDip = 0.88f;
constexpr float kKeyDipSeconds = 0.2f;

}  // namespace

NumberDragHandler::NumberDragHandler(std::function<void(int)> on_digit)
    : Node(Layout::Row(kKeyGap)), on_digit_(std::move(on_digit)) {
  for (int digit = 1; digit <= kSide; ++digit) {
    auto& key =
        Add<ui::Tile>({.name = fmt::format("Key{}", digit), .width = kFill, .height = kKeyHeight},
                      std::to_string(digit));
    key.SetFontSize(kKeyTextSize);
    keys_[digit - 1] = &key;
  }
  pointer().on_press = [this](const PointerEvent& event) { HandleDrag(event); };
  pointer().on_drag = pointer().on_press;
  pointer().on_release = [this](const PointerEvent&) { current_number_ = 0; };
  pointer().carried = false;
}

void NumberDragHandler::SetTheme(const Theme& theme) {
  for (ui::Tile* key : keys_) {
    key->SetFill(theme.lightColor);
    key->label().SetColor(theme.darkColor);
  }
}

void NumberDragHandler::HandleDrag(const PointerEvent& event) {
  const Vec2 point = ToLocal(event.position);
  // Outside the strip the held digit stays, so sliding back onto the same key does not enter it
  // twice.
  if (!bounds().Contains(point)) return;
  // On a strip 900 wide, x = 250 gives 1 + 2 = 3. The cap keeps the right edge, which would give
  // 10, on key 9.
  const int digit = std::min(1 + static_cast<int>(point.x / size().x * kSide), kSide);
  if (std::exchange(current_number_, digit) == digit) return;
  ui::Pulse(*keys_[digit - 1], kKeyDip, kKeyDipSeconds);
  on_digit_(digit);
}

}  // namespace nook::arcade::sudoku
