/*
 * Tests small display components on the bare engine, mostly by letting time pass and reading the
 * node's text, size or children.
 */
#include "ui/view_components.h"

#include "engine/graphics/picture.h"
#include "support/world.h"

namespace nook::ui {
namespace {

using ViewComponentsTest = WorldTest;

TEST_F(ViewComponentsTest, ReadOutsShowTheRateOnceTheirIntervalHasPassed) {
  const FPS& slow = screen_.Add<FPS>();
  const ShowFPS& quick = screen_.Add<ShowFPS>();
  // A step of 1/32 is exact in binary, so 32 ticks add up to exactly one second. The slower
  // read-out is still blank then and shows its rate by 1.5 seconds.
  for (int i = 0; i < 32; ++i) engine_.Tick(1 / 32.0f);
  EXPECT_EQ(quick.text(), "FPS:32.00");
  EXPECT_EQ(slow.text(), "");
  for (int i = 0; i < 16; ++i) engine_.Tick(1 / 32.0f);
  EXPECT_EQ(slow.text(), "FPS:32");
}

TEST_F(ViewComponentsTest, FillScreenCoversTallAndWideBoxes) {
  Node& background = screen_.Add<FillScreen>(std::make_shared<Sprite>(Picture::Blank(4, 4)));
  // The square picture must cover 1080 by 1920, so its side is the longer 1920. At a height of 500
  // the width of 1080 decides.
  EXPECT_EQ(background.children().front()->size(), Vec2(1920, 1920));
  background.SetHeight(500);
  EXPECT_EQ(background.children().front()->size(), Vec2(1080, 1080));
}

TEST_F(ViewComponentsTest, ATouchMovesTheOneBurst) {
  const Node& clicker = screen_.Add<MouseClicker>();
  Tap({100, 100});
  Tap({700, 900});
  ASSERT_EQ(clicker.children().size(), 1u);
  EXPECT_EQ(clicker.children().front()->WorldPosition(), Vec2(700, 900));
}

TEST_F(ViewComponentsTest, KillAfterTimeRemovesItself) {
  // The handle turns false once the node is destroyed, which a reference could not show.
  const Handle<Node> node = &screen_.Add<KillAfterTime>(1.0f);
  Pass(0.9f);
  EXPECT_TRUE(node);
  Pass(0.2f);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace nook::ui
