/*
 * Draws small scenes on a Canvas, turns them into pixels with the software rasterizer and measures
 * the result. Drawn runs one frame from Begin to Finish and rasterizes it with the canvas's own
 * atlas; WhiteArea and InkOf then reduce the picture to an area or a bounding box. The canvas and
 * its atlas live on between the frames of one test, which the tests on tweening and on a full
 * atlas depend on.
 */
#include "engine/graphics/canvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/assets.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/rasterizer.h"

namespace nook {
namespace {

constexpr int kSide = 200;

class CanvasTest : public testing::Test {
 protected:
  Picture Drawn(const std::function<void()>& draw) {
    canvas_.Begin(kSide, kSide);
    draw();
    return Rasterize(canvas_.Finish(), canvas_.atlas());
  }

  // How many pixels' worth of white there is on the black ground.
  static float WhiteArea(const Picture& picture) {
    float area = 0;
    for (Pixel pixel : picture.pixels) area += pixel.g / 255.0f;
    return area;
  }

  static PixelBox InkOf(const Picture& picture) {
    // The box starts inside out, so that the first bright pixel joined to it sets all four edges.
    // With no ink it stays inside out and its height is negative, which fails a check for a least
    // height.
    PixelBox ink{kSide, kSide, 0, 0};
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (picture.at(x, y).r > 127) ink = ink.Joined({x, y, x + 1, y + 1});
      }
    }
    return ink;
  }

  // Declared before the canvas, which is built from it: members are initialised in this order.
  Fonts fonts_{Assets()};
  Canvas canvas_{fonts_};
};

// At half opacity, a gap between triangles or a pixel drawn twice would both show in the sum.
TEST_F(CanvasTest, ShapesCoverTheirAreaExactlyOnce) {
  const Vec2 notched[] = {{20, 20}, {20, 120}, {120, 120}, {70, 70}, {120, 20}};
  const Vec2 bend[] = {{30, 30}, {130, 30}, {130, 130}};
  // The areas show how each shape reads its numbers. A radius of 999 is cut to 40, half the
  // height, leaving a middle of 100 by 80 and one full circle. The sector's 270 is its sweep, not
  // its end. The ring's stroke straddles the radius, 65² - 55² = 1200, while the frame's lies
  // inside the edge, 80² - 70² = 1500.
  const struct {
    const char* name;
    std::function<void()> draw;
    float area;
  } cases[] = {
      {"circle",
       [&] {
         canvas_.FillCircle({100.3, 99.6}, 60, kWhite);
       },
       kPi * 3600},
      {"clamped radii",
       [&] {
         canvas_.FillRoundedRect({10, 10, 180, 80}, 999, kWhite);
       },
       8000 + kPi * 1600},
      {"sector",
       [&] {
         canvas_.FillSector({100, 100}, 60, 10, 270, kWhite);
       },
       kPi * 2700},
      {"ring",
       [&] {
         canvas_.StrokeCircle({100, 100}, 60, 10, kWhite);
       },
       kPi * 1200},
      {"frame",
       [&] {
         canvas_.StrokeRoundedRect({20, 20, 160, 160}, 80, 10, kWhite);
       },
       kPi * 1500},
      {"concave", [&] { canvas_.FillPolygon(notched, kWhite); }, 7500},
      {"polyline", [&] { canvas_.StrokePolyline(bend, 20, kWhite); }, 3900 + kPi * 125},
      {"dot",
       [&] {
         canvas_.DrawLine({50, 50}, {50, 50}, 60, kWhite);
       },
       kPi * 900},
  };
  for (const auto& test : cases) {
    const Picture picture = Drawn([&] {
      canvas_.SetOpacity(0.5f);
      test.draw();
    });
    EXPECT_NEAR(2 * WhiteArea(picture), test.area, test.area * 0.01) << test.name;
    // White at half opacity is about 128. A pixel covered twice would reach about 191, which a sum
    // over the whole shape could hide.
    EXPECT_LE(std::ranges::max(picture.pixels, {}, &Pixel::g).g, 129) << test.name;
  }
}

TEST_F(CanvasTest, NeighbouringBoxesLeaveNoSeamAtAnyScale) {
  const Picture picture = Drawn([&] {
    // A box becomes 10.925 pixels wide, so its edges fall inside pixels, where two partly covered
    // neighbours would let the black ground through. The row spans 218.5 pixels and so fills the
    // picture.
    canvas_.SetTransform(Affine::Scaling({0.437, 0.437}));
    for (int i = 0; i < 20; ++i) canvas_.FillRect({i * 25.0f, 0, 25, 500}, kWhite);
  });
  EXPECT_EQ(WhiteArea(picture), kSide * kSide);
}

TEST_F(CanvasTest, ClipsNestAndOnlyTheyStartABatch) {
  const Picture picture = Drawn([&] {
    canvas_.PushClip({0, 0, 100, 100});
    canvas_.PushClip({50, 60, 100, 100});
    canvas_.FillRect({0, 0, kSide, kSide}, kWhite);
    canvas_.DrawText("A🎉", {75, 80}, 10, kWhite);
    canvas_.PopClip();
    canvas_.PopClip();
  });
  // The second clip reaches to 150 and 160 but is cut by the first. Rect holds a width and height,
  // PixelBox its far edges.
  EXPECT_EQ(InkOf(picture), (PixelBox{50, 60, 100, 100}));
  EXPECT_EQ(canvas_.Finish().batches.size(), 1u);
}

TEST_F(CanvasTest, CapitalsAndIconsAreCentred) {
  for (const Picture& picture : {Drawn([&] {
                                   canvas_.DrawText("H", {100, 100}, 120, kWhite);
                                 }),
                                 Drawn([&] {
                                   canvas_.DrawIcon("stop", {20, 50, 160, 100}, kWhite);
                                 })}) {
    const PixelBox ink = InkOf(picture);
    EXPECT_GT(ink.height(), 40);
    // Left plus right is twice the centre, so a tolerance of 3 lets the centre be off by 1.5
    // pixels.
    EXPECT_NEAR(ink.left + ink.right, kSide, 3);
    EXPECT_NEAR(ink.top + ink.bottom, kSide, 2);
  }
}

TEST_F(CanvasTest, AScaleTweenUsesAFewSizesAndEndsSharp) {
  const auto at_scale = [&](float scale) {
    return Drawn([&] {
      canvas_.SetTransform(Affine::Scaling({scale, scale}));
      canvas_.DrawText("Win", {100, 100}, 60, kWhite);
    });
  };
  const Picture sharp = at_scale(1);
  int frames_that_rasterised = 0;
  for (int frame = 0; frame <= 60; ++frame) {
    at_scale(frame / 60.0f);
    frames_that_rasterised += canvas_.atlas().TakeChanges().empty() ? 0 : 1;
  }
  EXPECT_LT(frames_that_rasterised, 10);
  // The last frame already has scale 1, but the one before had 59/60, so its glyphs still count as
  // provisional. Drawing again at an unchanged scale brings the exact pixels.
  EXPECT_TRUE(canvas_.provisional());
  EXPECT_EQ(at_scale(1).pixels, sharp.pixels);
  EXPECT_FALSE(canvas_.provisional());
}

TEST_F(CanvasTest, AFullAtlasStartsAfresh) {
  const auto draw_sample = [&] { canvas_.DrawText("OK", {100, 100}, 80, kWhite); };
  const Picture before = Drawn(draw_sample);
  // Each size needs glyphs of its own, which fills the atlas bit by bit. The bound of 380 ends the
  // loop if the atlas never fills, and the assertion below then fails.
  for (float size = 200; size < 380 && !canvas_.incomplete(); ++size)
    canvas_.DrawText("WM", {}, size, kWhite);
  ASSERT_TRUE(canvas_.incomplete());
  EXPECT_EQ(Drawn(draw_sample).pixels, before.pixels);
  EXPECT_FALSE(canvas_.incomplete());
}

}  // namespace
}  // namespace nook
