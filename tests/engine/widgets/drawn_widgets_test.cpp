/*
 * Checks widgets by what they draw: labels by their fitted size and by comparing captured
 * pictures, images by sampling four points, and effects by what they leave in the tree. Animated
 * changes need a Pass longer than the animation before a picture is taken.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/widgets/effects.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/world.h"

namespace nook {
namespace {

class DrawnWidgetsTest : public WorldTest {
 protected:
  // Which quarters of a node are lit, in reading order.
  std::string LitQuarters(const Node& node) {
    const Picture picture = CapturePicture(engine_);
    std::string lit;
    for (Vec2 share : {Vec2{0.3, 0.3}, Vec2{0.7, 0.3}, Vec2{0.3, 0.7}, Vec2{0.7, 0.7}}) {
      // The points lie well inside each quarter, away from the edges and the middle lines where a
      // fill ends. They go from node to canvas and then to pixels, so the result doesn't depend on
      // the window's scale.
      const Vec2 pixel = engine_.CanvasToPixels().Apply(node.ToWorld(node.size() * share));
      lit += picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r > 127 ? '#' : '.';
    }
    return lit;
  }
};

TEST_F(DrawnWidgetsTest, ALabelWrapsThenShrinksThenIsCut) {
  Label& label = screen_.Add<Label>({.width = 400}, "A text of several words that needs room");
  EXPECT_GT(label.text_layout().line_count, 1);
  EXPECT_EQ(label.fitted_size(), 48);
  label.SetHeight(90);
  EXPECT_LT(label.fitted_size(), 48);
  EXPECT_FALSE(label.IsCut());
  label.SetHeight(40);
  // The text shrinks from 48 down to 32 and no further; what still doesn't fit is cut.
  EXPECT_EQ(label.fitted_size(), 32);
  EXPECT_TRUE(label.IsCut());
  label.SetText("Short");
  EXPECT_FALSE(label.IsCut());
}

TEST_F(DrawnWidgetsTest, ANewTextStopsTheOneBeingTyped) {
  Label& label = screen_.Add<Label>("Done");
  Pass(0.1f);
  const Picture whole = CapturePicture(engine_);
  label.TypeText("Done", 1);
  Pass(0.5f);
  EXPECT_FALSE(CapturePicture(engine_).pixels == whole.pixels);
  // This is the same text that is being typed, so it must not be skipped as unchanged: the typing
  // has to stop and the whole word has to show.
  label.SetText("Done");
  Pass(0.1f);
  EXPECT_TRUE(CapturePicture(engine_).pixels == whole.pixels);
}

TEST_F(DrawnWidgetsTest, ImagesFillFromTheirSide) {
  const struct {
    FillMethod method;
    float fill;
    const char* lit;
  } cases[] = {{FillMethod::kFromLeft, 0.5f, "#.#."},
               {FillMethod::kFromBottom, 0.5f, "..##"},
               {FillMethod::kRadial, 0.75f, ".###"},
               {FillMethod::kRadial, 1, "####"},
               {FillMethod::kFromRight, -1, "...."}};
  const auto sprite = std::make_shared<Sprite>(Picture::Blank(8, 8, Pixel::From(kWhite)));
  for (const auto& test : cases) {
    Image& image = screen_.Add<Image>({.width = 200, .height = 200}, kWhite, test.method);
    image.FillTo(test.fill, 0.1f);
    Pass(0.2f);
    EXPECT_EQ(LitQuarters(image), test.lit);
    image.SetSprite(sprite);
    EXPECT_EQ(LitQuarters(image), test.lit) << "with a sprite";
    // Otherwise this image would still be drawn in the same place and light quarters of the next
    // case.
    image.Destroy();
  }
}

TEST_F(DrawnWidgetsTest, EffectsLeaveNothingBehindEvenWhileTheGameIsPaused) {
  // With game time stopped the effects can only end if they run on real time.
  engine_.SetTimeScale(0);
  Node& target = screen_.Add({.width = 200, .height = 100});
  PlaySparks(target, {500, 500});
  PlayConfetti(target, {500, 500});
  PlayShine(target, 20);
  Pass(3);
  EXPECT_TRUE(target.children().empty());
  EXPECT_FALSE(engine_.IsBusy());
}

}  // namespace
}  // namespace nook
