/*
 * Paints the sudoku board from copies of the cell data that UpdateUI hands in, so a change in the
 * game shows only after the next UpdateUI. The setters store their values and ask for a redraw,
 * and Draw reads them back. Pauses and flashes share one optional cover: while it is set, the
 * notes are hidden and the digit is drawn only as far as showing_through_ allows.
 */
#include "arcade/sudoku/block.h"

#include "engine/graphics/canvas.h"

namespace nook::arcade::sudoku {
namespace {

constexpr float kCellSize = 108;
constexpr float kFrame = 14;
constexpr float kCardRadius = 36;
// The corner cells sit kFrame inside the card's edge, so a radius of 36 - 14 = 22 keeps the two
// curves concentric.
constexpr float kCornerCellRadius = kCardRadius - kFrame;
constexpr float kCellLine = 2;
constexpr float kBoxLine = 6;
constexpr float kCellLineOpacity = 0.18f;

constexpr float kDigitSize = 68;
constexpr float kNoteSize = 30;
constexpr float kNotePitch = 32;

constexpr float kFlashSeconds = 0.5f;
constexpr float kSpringSeconds = 0.18f;
constexpr float kSpringFrom = 0.5f;

/// The four corner cells follow the curve of the card.
Corners CornersOf(int cell) {
  const auto radius = [cell](int corner) { return cell == corner ? kCornerCellRadius : 0; };
  // Clockwise from the top left these are cells 0, 8, 80 and 72. Other cells match none of them
  // and get four zero radii, which Draw fills as a plain rectangle.
  return {radius(0), radius(kSide - 1), radius(kCellCount - 1), radius(kCellCount - kSide)};
}

}  // namespace

void Block::UpdateUI(const DataBlock& data, Color background, Color digit_color, Color note_color) {
  // data_ still holds the old digit here, so this check must come before it is overwritten.
  if (data.num != data_.num && data.num != 0 && data.canEdit) {
    Animate(kSpringFrom, 1, kSpringSeconds, [this](float scale) {
      digit_scale_ = scale;
      Redraw();
    }).Eased(Ease::kOutBack);
  }
  data_ = data;
  digit_color_ = digit_color;
  note_color_ = note_color;
  SetColor(background);
  Redraw();
}

void Block::Flash(Color from, Color to) {
  CancelFlash();
  SetCover(from);
  flash_ = Animate(0, 1, kFlashSeconds, [from, to, this](float progress) {
    showing_through_ = Eased(Ease::kInExpo, progress);
    SetCover(Lerp(from, to, progress));
  });
  flash_.OnComplete([this] { CancelFlash(); });
}

void Block::CancelFlash() {
  // The tween is stopped first, or its next step would set the cover again.
  flash_.Kill();
  showing_through_ = 0;
  SetCover(std::nullopt);
}

void Block::SetCover(std::optional<Color> color) {
  cover_ = color;
  Redraw();
}

void Block::Draw(Canvas& canvas) const {
  const Color background = cover_.value_or(color());
  if (const Corners corners = CornersOf(index_); corners == Corners()) {
    canvas.FillRect(bounds(), background);
  } else {
    canvas.FillRoundedRect(bounds(), corners, background);
  }
  if (data_.num == 0 && !covered()) DrawNotes(canvas);
  const float opacity = covered() ? showing_through_ : 1;
  if (data_.num == 0 || opacity == 0) return;
  const Affine upright = canvas.transform();
  canvas.SetTransform(upright * Affine::Translation(bounds().centre()) *
                      Affine::Scaling({digit_scale_, digit_scale_}));
  canvas.DrawText(std::to_string(data_.num), {}, kDigitSize, digit_color_.WithAlpha(opacity));
  canvas.SetTransform(upright);
}

void Block::DrawNotes(Canvas& canvas) const {
  for (int note = 0; note < kSide; ++note) {
    if (!data_.hintNum[note]) continue;
    // Digit 6 has index 5, so 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0 put it 32 to the right of the
    // centre.
    const Vec2 offset = Vec2{note % kBoxSide - 1, note / kBoxSide - 1} * kNotePitch;
    canvas.DrawText(std::to_string(note + 1), bounds().centre() + offset, kNoteSize, note_color_);
  }
}

BlockGrid::BlockGrid(const std::function<void(int)>& on_press)
    : Node(Layout::Grid(kSide, 0, {kCellSize, kCellSize}, kFrame)) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    blocks_[cell] = &Add<Block>({.name = fmt::format("{:02}", cell)}, cell);
    blocks_[cell]->OnTap([on_press, cell] { on_press(cell); });
  }
}

void BlockGrid::SetTheme(const Theme& theme) {
  line_color_ = theme.darkColor;
  SetColor(theme.lightColor);
  Redraw();
}

void BlockGrid::Draw(Canvas& canvas) const {
  canvas.FillRoundedRect(bounds(), kCardRadius, color());
}

void BlockGrid::DrawOver(Canvas& canvas) const {
  const Rect cells = bounds().Inset(kFrame);
  for (int line = 1; line < kSide; ++line) {
    const bool between_boxes = line % kBoxSide == 0;
    const float width = between_boxes ? kBoxLine : kCellLine;
    const Color color = between_boxes ? line_color_ : line_color_.WithAlpha(kCellLineOpacity);
    const float at = kFrame + static_cast<float>(line) * kCellSize - width / 2;
    canvas.FillRect({at, cells.y, width, cells.height}, color);
    canvas.FillRect({cells.x, at, cells.width, width}, color);
  }
}

}  // namespace nook::arcade::sudoku
