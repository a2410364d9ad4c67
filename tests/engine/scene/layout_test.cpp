/*
 * Checks where columns, grids and wrapped rows place their children, and which label shrinks when
 * a column runs out of room. The expected numbers follow from a box of 600 by 400 in the corner of
 * the screen.
 */
#include "engine/widgets/label.h"
#include "support/world.h"

namespace nook {
namespace {

using LayoutTest = WorldTest;

Node& AddBox(Node& parent, Layout layout) {
  return parent.Add({.width = 600, .height = 400, .align = Align::kTopLeft}, layout);
}

TEST_F(LayoutTest, AColumnSharesWhatIsLeftAndIgnoresScaleOverlaysAndInactiveNodes) {
  Node& column = AddBox(screen_, Layout::Column(10, 20));
  Node& fixed = column.Add({.width = 100, .height = 40});
  Node& one = column.Add({.height = kFill});
  Node& two = column.Add({.height = Share(2)});
  Node& over = column.Add({.width = kFill, .height = kFill, .overlay = true});
  column.Add({.height = 999}).SetActive(false);
  EXPECT_EQ(fixed.WorldRect(), (Rect{250, 20, 100, 40}));
  fixed.SetScale(0);
  // Padding of 20 leaves a height of 360; the fixed 40 and two gaps of 10 leave 300, shared as 100
  // and 200. Scaling a node to 0 does not give up its room.
  EXPECT_EQ(one.WorldRect(), (Rect{20, 70, 560, 100}));
  EXPECT_EQ(two.WorldRect(), (Rect{20, 180, 560, 200}));
  EXPECT_EQ(over.WorldRect(), column.WorldRect());

  one.Destroy();
  EXPECT_EQ(two.size().y, 310);
}

TEST_F(LayoutTest, GridsFillByRowOrByColumnAndAWrapBreaksItsLines) {
  const Layout grid = Layout::Grid(2, 0, {200, 100});
  const std::pair<Layout, Vec2> cases[] = {
      {grid, {200, 200}}, {grid.ByColumn(), {300, 150}}, {Layout::Wrap(10), {195, 200}}};
  for (const auto& [layout, third_centre] : cases) {
    Node& box = AddBox(screen_, layout);
    for (int i = 0; i < 6; ++i) box.Add({.width = 200, .height = 100});
    EXPECT_EQ(box.children()[2]->WorldPosition(), third_centre);
  }
}

TEST_F(LayoutTest, TheLongestTextGivesWayWhenAColumnOverflows) {
  Node& column = AddBox(screen_, Layout::Column());
  auto& title = column.Add<Label>("Title");
  auto& story = column.Add<Label>(
      "A story that is a good deal too long for the little room that is left to it here.");
  column.Add({.height = 180});
  EXPECT_EQ(title.fitted_size(), 48);
  EXPECT_LT(story.fitted_size(), 48);
  EXPECT_FALSE(story.IsCut());
  // 220 is what the fixed 180 leaves of the 400.
  EXPECT_NEAR(title.size().y + story.size().y, 220, 0.1);
}

}  // namespace
}  // namespace nook
