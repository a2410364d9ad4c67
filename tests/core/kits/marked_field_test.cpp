/*
 * Marks answers of growing length as wrong in narrow boxes and checks that the visible text ends
 * left of the mark. The helper class exposes the marking call and measures both rectangles in
 * world units, so that they can be compared directly.
 */
#include "core/kits/marked_field.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/widgets/label.h"
#include "playtest/driver.h"
#include "ui/surfaces.h"

namespace nook {
namespace {

class Marked : public MarkedField {
 public:
  Marked() : MarkedField(48) {}
  using MarkedField::MarkAs;

  Rect MarkRect() const {
    for (const auto& child : children()) {
      if (dynamic_cast<const ui::Mark*>(child)) return child->WorldRect();
    }
    return {};
  }
  /// The part of the text that can be seen, in world units.
  Rect ShownText() const {
    const Label& text = label();
    // Counts characters, not bytes, to match the indices of CharacterRect. The text must not be
    // empty, or the index would be -1.
    const int last = static_cast<int>(DecodeUtf8(text.text()).size()) - 1;
    const Rect first_letter = text.CharacterRect(0);
    const Rect last_letter = text.CharacterRect(last);
    const Vec2 from = text.ToWorld(first_letter.origin());
    const Vec2 to = text.ToWorld({last_letter.right(), last_letter.bottom()});
    // Long text can run past its label, so the part outside the label is cut off before measuring.
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y}.Intersection(text.WorldRect());
  }
};

TEST(MarkedField, ItsMarkNeverCoversTheAnswer) {
  playtest::Driver driver;
  // As narrow as the boxes of a grid of answers.
  Node& row = driver.Show().AddRow(14, {.width = 984});
  std::vector<Marked*> fields;
  for (const char* answer : {"CAT", "STEWARDESS", "STEWARDESSES"}) {
    auto& field = row.Add<Marked>({.width = 249, .height = 104});
    field.SetText(answer);
    field.MarkAs(false);
    fields.push_back(&field);
  }
  // Lets layout and mark settle before anything is measured.
  driver.Wait(1);
  for (const Marked* field : fields) {
    EXPECT_LT(field->ShownText().right(), field->MarkRect().x) << field->text();
  }
}

}  // namespace
}  // namespace nook
