/*
 * Draws a thin rounded line under a run of characters of the parent label, working out its place
 * from the label's character boxes at each draw.
 */
#include "core/kits/underline.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"

namespace nook {
namespace {

/// In parts of the line's height.
constexpr float kThickness = 0.1f;

}  // namespace

Underline::Underline(int start, int end) : start_(start), end_(end) {
  SetName("Underline");
  SetSize(kFill, kFill);
}

void Underline::SetLineIndex(int start, int end) {
  start_ = start;
  end_ = end;
  Redraw();
}

Rect Underline::LineRect() const {
  const auto* label = dynamic_cast<const Label*>(parent());
  // Also covers an empty run, such as 3 to 3.
  if (label == nullptr || start_ < 0 || start_ >= end_) return {};
  // Counts characters, not bytes. `end_` may equal the count: 0 to 4 underlines all of "word".
  if (end_ > Count(DecodeUtf8(label->PlainText()))) return {};
  const Rect first = label->CharacterRect(start_);
  const float thickness = first.height * kThickness;
  // The line ends where the character at `end_` begins: from x 10 to x 50 it is 40 wide.
  return {first.x, first.bottom() - thickness, label->CharacterRect(end_).x - first.x, thickness};
}

void Underline::Draw(Canvas& canvas) const {
  const Rect line = LineRect();
  if (!line.empty()) canvas.FillRoundedRect(line, kRound, color());
}

}  // namespace nook
