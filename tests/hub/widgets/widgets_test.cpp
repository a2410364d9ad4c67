/*
 * Drives single hub widgets through the playtest driver, which shows a widget, advances time and
 * lets the test inspect the node tree. The checks rest on frame counts, waiting times and
 * positions on screen, where y grows downwards.
 */
#include <gmock/gmock.h>

#include "hub/dialogs/dialog_manager.h"
#include "hub/widgets/debug_log.h"
#include "hub/widgets/overlay_number.h"
#include "hub/widgets/page_view.h"
#include "hub/widgets/toast_manager.h"
#include "playtest/driver.h"

namespace nook::hub {
namespace {

TEST(OverlayNumberTest, RollsInWholeStepsAndLandsOnItsTarget) {
  struct Roll {
    int from;
    int to;
    int frames;
  };
  playtest::Driver driver;
  auto& number = driver.Show<OverlayNumber>(TextStyle{});
  // The frame counts fit steps of 1, 3, 1 and 4. From 300 to 200, 33 steps of 3 cover 99 and the
  // 34th frame covers the last 1, so the roll must stop at its target and not overshoot.
  for (const Roll roll : {Roll{250, 255, 5}, {300, 200, 34}, {300, 290, 10}, {900, 1000, 25}}) {
    number.SetStartNumber(roll.from);
    number.setNum(roll.to);
    driver.Step(roll.frames - 1);
    EXPECT_NE(number.StartNumber(), roll.to);
    driver.Step();
    EXPECT_EQ(number.StartNumber(), roll.to);
  }
  EXPECT_EQ(number.text(), "1,000");
}

TEST(ToastManagerTest, TheNewestIsLowestAndEachGoesInItsOwnTime) {
  playtest::Driver driver;
  auto& toasts = driver.Show<ToastManager>();
  toasts.CreatToast("first");
  driver.Wait(1);
  toasts.CreatToast("second");
  driver.Wait(0.3f);
  EXPECT_LT(toasts.children()[0]->WorldRect().bottom(), toasts.children()[1]->WorldRect().y);
  // The first toast is now 2.6 seconds old and the second 1.6, so only the first has run out.
  driver.Wait(1.3f);
  EXPECT_THAT(driver.Texts(), testing::ElementsAre("second"));
}

TEST(DebugLogTest, EachLineStandsUnderTheLast) {
  playtest::Driver driver;
  auto& log = driver.Show().Add<debug::Log>();
  // Two rows make the first line taller, so the gap of 10 holds only if the next line is placed by
  // its real height.
  log.AddLine("two\nrows");
  log.AddLine("one row");
  EXPECT_NEAR(log.children()[1]->WorldRect().y - log.children()[0]->WorldRect().bottom(), 10, 1);
}

TEST(HubDialogTest, TheTipRingVisitsItsStopsInTurn) {
  playtest::Driver driver;
  auto& dialog = driver.Show<DialogManager>().show<HubDialog>(DialogManager::BackKey::kCloses);
  Node& first = dialog.AddClosingButton("first", {});
  Node& second = dialog.AddClosingButton("second", {});
  dialog.PlayTips({&first, &second});
  for (const Node* stop : {&first, &second, &first}) {
    EXPECT_EQ(driver.Get("Tip").parent(), stop);
    // A little over one stop's stay, so the three checks fall at 0, 4.1 and 8.2 seconds, the last
    // after the ring has wrapped.
    driver.Wait(4.1f);
  }
}

TEST(PageViewTest, ASwipeTurnsOnePageAndAShortDragSnapsBack) {
  playtest::Driver driver;
  auto& view = driver.Show().Add<PageView>(Vec2{800, 800});
  for (int page = 0; page < 3; ++page) view.AddPage();
  driver.Step();
  const Vec2 middle = view.WorldPosition();
  // Each drag starts from the page the last one left. At 119 the view stays on page 1, at 120 it
  // turns to page 2, 300 more finds no page beyond the last, and 120 the other way returns to page
  // 1.
  for (const auto& [distance, page] : {std::pair{-119, 1}, {-120, 2}, {-300, 2}, {120, 1}}) {
    driver.Drag(middle, middle + Vec2{distance, 0});
    driver.Wait(1.5f);
    EXPECT_EQ(view.PageIdx(), page) << distance;
    EXPECT_EQ(view.children()[page]->WorldPosition(), middle);
  }
  EXPECT_FLOAT_EQ(view.children()[0]->scale().x, 0.8f);
}

}  // namespace
}  // namespace nook::hub
