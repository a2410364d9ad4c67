/*
 * Tests the shared controls by touch and by key on a bare engine. Callbacks made with Note record
 * what happened, and Noted returns and clears that record, so each check sees only the events
 * since the last one.
 */
#include "ui/ui.h"

#include "support/world.h"
#include "ui/controls.h"

namespace nook::ui {
namespace {

using UiTest = WorldTest;

TEST_F(UiTest, ADialogActsOnceBlocksWhatIsBeneathAndWorksOnStoppedTime) {
  auto& under = screen_.Add<Button>({.align = Align::kTop}, "Under", Note("under"));
  auto& dialog = screen_.Add<Dialog>("", "Title");
  Button& yes = dialog.AddButton("Yes", Note("yes"));
  dialog.AddCloseButton(Note("close"));
  // With both scales at zero, the dialog can open and close only on real time.
  engine_.SetTimeScale(0);
  engine_.SetTweenScale(0);

  dialog.Open();
  Tap(under);
  Pass(0.3f);
  Tap(yes);
  // The first tap already closes the dialog, so neither this one nor the back key may act.
  Tap(yes);
  Press(Key::kBack);
  EXPECT_EQ(Noted(), "yes");

  // Opened again while it is still leaving, it stays.
  dialog.Open();
  // Long enough for the interrupted leaving to have ended, had it still been running.
  Pass(1);
  Press(Key::kBack);
  Pass(0.3f);
  Tap(under);
  EXPECT_EQ(Noted(), "close under");
}

TEST_F(UiTest, APanelShownAgainIsNotHiddenByItsEarlierLeaving) {
  auto& panel = screen_.Add<TweenContoller>();
  panel.HidePanel();
  // The panel is still active after 0.4 seconds and gone after 0.5, so the later wait of 1 second
  // would expose a leftover hide.
  Pass(0.4f);
  EXPECT_TRUE(panel.active());
  Pass(0.1f);
  EXPECT_FALSE(panel.active());
  panel.SetActive(true);
  panel.HidePanel();
  panel.EaseIn();
  Pass(1);
  EXPECT_TRUE(panel.IsVisible() && panel.IsInteractable());
}

TEST_F(UiTest, ASliderFollowsTheFingerToItsEnds) {
  float value = 0;
  auto& slider = screen_.Add<Slider>({.width = 600}, 0.0f, [&](float now) { value = now; });
  Down(slider.WorldPosition());
  EXPECT_FLOAT_EQ(value, 0.5f);
  // The slider is centred and spans x 240 to 840, so 1070 lies past its end and the value stops at
  // 1. The finger has also left its row, but the press still holds it.
  Move({1070, 100});
  EXPECT_EQ(value, 1);
}

TEST_F(UiTest, APricedButtonShowsWhatItsNextPressCostsAndWakesOnlyWhenLive) {
  auto& button = screen_.Add<PricedButton>("Hint", 25, Note("hint"), kHint, "lightbulb",
                                           [](int gems) { return "💎 " + std::to_string(gems); });
  struct Case {
    NextPress next;
    const char* text;
    const char* noted;
  };
  // A cost of 0 shows no price. A button that is not live keeps its price but ignores the tap, and
  // the last case wakes it again.
  const Case cases[] = {
      {{.cost = 25}, "Hint · 💎 25", "hint"},
      {{.cost = 0}, "Hint", "hint"},
      {{.live = false, .cost = 25}, "Hint · 💎 25", ""},
      {{.live = false}, "Hint", ""},
      {{.cost = 10}, "Hint · 💎 10", "hint"},
  };
  for (const Case& test : cases) {
    button.Offer(test.next);
    Pass(0.1f);
    Tap(button);
    EXPECT_EQ(button.text(), test.text);
    EXPECT_EQ(Noted(), test.noted) << test.text;
  }
}

}  // namespace
}  // namespace nook::ui
