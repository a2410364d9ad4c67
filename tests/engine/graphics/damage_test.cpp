/*
 * Checks that FrameDamage finds which parts of the screen differ between two frames, and that
 * redrawing those parts is enough. Scene describes one small screen and Draw turns it into a draw
 * list, so a test changes a field and draws again. Update compares a list with the one it was
 * given before and returns boxes to redraw, while Gather picks out the triangles that reach into a
 * box. The FrameDamage member remembers the last frame, so the order of Update and Forget matters.
 */
#include "engine/graphics/damage.h"

#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/rasterizer.h"

namespace nook {
namespace {

constexpr int kSide = 200;
constexpr Color kSeeThrough{0.2f, 0.9f, 0.4f, 0.5f};

// A small screen: a ground, a shape that changes, a see-through veil drawn over it, text, a
// clipped shape and a far corner that never changes.
struct Scene {
  Rect shape{40, 40, 50, 30};
  Color color = kWhite;
  bool with_dot = false;
  Rect clip{120, 120, 40, 40};
  std::string text = "12";
  int width = kSide;
};

class DamageTest : public testing::Test {
 protected:
  const DrawList& Draw(const Scene& scene) {
    canvas_.Begin(scene.width, kSide);
    // The opaque ground comes first, so a redraw within a box starts by covering the old pixels.
    // Otherwise the see-through veil would blend over its own earlier result.
    canvas_.FillRect({0, 0, kSide, kSide}, Color::Hex(0x302060));
    canvas_.FillRoundedRect(scene.shape, 8, scene.color);
    canvas_.FillCircle({70, 60}, 25, kSeeThrough);
    canvas_.DrawText(scene.text, {150, 30}, 24, kWhite);
    // The clip splits the list into three batches: 0 before it, 1 within it and 2 after it. The
    // test of Gather counts on these numbers.
    canvas_.PushClip(scene.clip);
    canvas_.FillCircle({140, 140}, 30, Color::Hex(0xE04040));
    canvas_.PopClip();
    if (scene.with_dot) canvas_.FillCircle({100, 180}, 6, kWhite);
    canvas_.FillRect({180, 180, 20, 20}, Color::Hex(0x40E0E0));
    return canvas_.Finish();
  }

  static long long AreaOf(const std::vector<PixelBox>& boxes) {
    long long area = 0;
    for (PixelBox box : boxes) area += static_cast<long long>(box.width()) * box.height();
    return area;
  }

  static bool Covered(const std::vector<PixelBox>& boxes, int x, int y) {
    return std::ranges::any_of(boxes, [&](PixelBox box) {
      // Right and bottom edges are outside the box, so boxes that touch do not share pixels.
      return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
    });
  }

  Fonts fonts_{Assets()};
  Canvas canvas_{fonts_};
  FrameDamage damage_;
};

// Each change is drawn over the frame before, only within the damage, and must then match the
// same frame drawn whole; the damage must be no larger than the change needs.
TEST_F(DamageTest, ARedrawOfTheDamageEqualsTheWholeFrame) {
  const Scene before;
  Scene moved;
  moved.shape = before.shape.Moved({7, 5});
  Scene recoloured;
  recoloured.color = kSeeThrough;
  Scene dotted;
  dotted.with_dot = true;
  Scene reclipped;
  reclipped.clip = {110, 120, 40, 50};
  Scene retexted;
  retexted.text = "13";
  const struct {
    const char* name;
    Scene before;
    Scene after;
    // The bounds leave a small margin for soft edges. The dot of radius 6 is 12 pixels across and
    // may cost 16 by 16; the recoloured shape is 50 by 30 and may cost 60 by 40. A moved shape may
    // cost two boxes, the place it left and the place it reached.
    long long most_area;
  } cases[] = {
      {"nothing changed", before, before, 0},          {"shape moved", before, moved, 2 * 70 * 50},
      {"colour changed", before, recoloured, 60 * 40}, {"shape added", before, dotted, 16 * 16},
      {"shape removed", dotted, before, 16 * 16},      {"clip changed", before, reclipped, 50 * 60},
      {"digit changed", before, retexted, 30 * 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the first Update would compare with the frame left by the previous case.
    damage_.Forget();
    const DrawList& first = Draw(c.before);
    Picture shown = Rasterize(first, canvas_.atlas());
    // The boxes are dropped here; the call is made so that the next Update has this frame to
    // compare with. The first list is used up before Draw starts the canvas on another frame.
    damage_.Update(first);
    const DrawList& after = Draw(c.after);
    const std::vector<PixelBox> boxes = damage_.Update(after);
    const Picture whole = Rasterize(after, canvas_.atlas());

    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (shown.at(x, y) != whole.at(x, y)) {
          // Checked before the redraw, so that a missed change is reported with its pixel. The
          // comparison afterwards also catches boxes that were redrawn wrongly.
          ASSERT_TRUE(Covered(boxes, x, y)) << x << "," << y;
        }
      }
    }
    for (PixelBox box : boxes) RasterizeWithin(after, canvas_.atlas(), box, shown);
    EXPECT_EQ(shown.pixels, whole.pixels);
    EXPECT_LE(AreaOf(boxes), c.most_area);
  }
}

TEST_F(DamageTest, TheFirstFrameANewSizeAndALostFrameAreDrawnWhole) {
  const std::vector<PixelBox> whole{{0, 0, kSide, kSide}};
  EXPECT_EQ(damage_.Update(Draw({})), whole);
  EXPECT_TRUE(damage_.Update(Draw({})).empty());
  damage_.Forget();
  EXPECT_EQ(damage_.Update(Draw({})), whole);
  Scene narrow;
  narrow.width = kSide / 2;
  EXPECT_EQ(damage_.Update(Draw(narrow)), (std::vector<PixelBox>{{0, 0, kSide / 2, kSide}}));
}

// A box gathers what may reach into it, in runs of one batch, and leaves out the rest.
TEST_F(DamageTest, ABoxGathersTheTrianglesThatReachIntoIt) {
  const DrawList& list = Draw({});
  damage_.Update(list);
  std::vector<int> indices;
  std::vector<FrameDamage::Run> runs;
  damage_.Gather(list, {0, 0, kSide, kSide}, indices, runs);
  // For the whole screen the indices come back complete and in their old order, which keeps what
  // is painted later on top.
  EXPECT_EQ(indices, list.indices);
  damage_.Gather(list, {185, 185, 190, 190}, indices, runs);
  // The box lies in the far corner, so it meets the ground of batch 0 and the corner square of
  // batch 2, and batch 1 gets no run at all.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].batch, 2);
  EXPECT_LT(indices.size() * 4, list.indices.size());
  damage_.Gather(list, {130, 130, 135, 135}, indices, runs);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].batch, 0);
  EXPECT_EQ(runs[1].batch, 1);
  // The last run ends where the indices end, so nothing from the earlier calls is left behind it.
  EXPECT_EQ(runs[1].first + runs[1].count, static_cast<int>(indices.size()));
}

}  // namespace
}  // namespace nook
