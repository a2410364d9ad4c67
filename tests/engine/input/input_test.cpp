/*
 * Sends touches, wheel turns and keys through the engine and checks which nodes hear of them, and
 * in what order. Handlers made by Note add a word to a shared list, and Noted returns the words so
 * far and empties the list, so each check sees what happened since the one before. The tests cover
 * clicks, dragging, scrolling, modal dialogs, focus and the back key.
 */
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "support/world.h"

namespace nook {
namespace {

class InputTest : public WorldTest {
 protected:
  static Node& AddSquare(Node& parent, Vec2 centre) {
    return parent.Add({.width = 200, .height = 200, .at = centre});
  }
};

TEST_F(InputTest, ReleaseGoesToThePressedNodeAndOnlyAReleaseOnItClicks) {
  PointerHandlers& handlers = AddSquare(screen_, {100, 100}).pointer();
  handlers.on_press = Note("press");
  handlers.on_release = Note("release");
  handlers.on_click = Note("click");
  // Game time stands still here, and input has to work all the same, as on a pause screen.
  engine_.SetTimeScale(0);
  Down({100, 100});
  EXPECT_TRUE(engine_.input().pressed());
  // Still inside the square, which spans 0 to 200, so the release clicks. The release at 500 lies
  // outside: the pressed node hears of it but gets no click.
  Up({150, 100});
  EXPECT_TRUE(engine_.input().released());
  EXPECT_EQ(Noted(), "press release click");
  Down({100, 100});
  Up({500, 500});
  EXPECT_EQ(Noted(), "press release");
}

TEST_F(InputTest, WhatCannotBeSeenLetsTapsThroughAndWhatIsDisabledStopsThem) {
  AddSquare(screen_, {100, 100}).OnTap(Note("under"));
  // The group is changed, but the tap is aimed at its child, so each state has to hold for what is
  // inside the node as well. A disabled group lets neither handler run, since it still covers the
  // square below.
  const std::pair<std::function<void(Node&)>, std::string> cases[] = {
      {[](Node&) {}, "over"},
      {[](Node& group) { group.SetOpacity(0); }, "under"},
      {[](Node& group) { group.SetScale(0); }, "under"},
      {[](Node& group) { group.SetActive(false); }, "under"},
      {[](Node& group) { group.SetBlocksTaps(false); }, "under"},
      {[](Node& group) { group.SetInteractable(false); }, ""},
  };
  for (const auto& [change, tapped] : cases) {
    Node& group = AddSquare(screen_, {100, 100});
    AddSquare(group, {100, 100}).OnTap(Note("over"));
    change(group);
    Tap({100, 100});
    EXPECT_EQ(Noted(), tapped);
    // Removed so that the next case finds nothing but "under" below its own group.
    group.Destroy();
  }
}

TEST_F(InputTest, ADropReachesTheNearestAncestorUnderTheDraggedNodeBeforeTheDragEnds) {
  Node& zone = AddSquare(screen_, {600, 100});
  zone.pointer().on_enter = Note("enter");
  zone.pointer().on_drop = [this](const PointerEvent& event) {
    events_.push_back("drop:" + event.dragged->name());
  };
  // This child is what lies directly under the pointer. It takes taps but no drops, so the drop
  // has to climb to the zone.
  AddSquare(zone, {100, 100}).OnTap(Note("never"));
  Node& tile = AddSquare(screen_, {100, 100});
  tile.SetName("tile");
  tile.OnTap(Note("never"));
  tile.pointer().on_begin_drag = Note("begin");
  tile.pointer().on_drag = [&](const PointerEvent& event) {
    // The tile follows the pointer and is therefore on top when it is let go. The search for a
    // drop target has to pass over it or it would find the tile itself.
    tile.SetWorldPosition(event.position);
  };
  tile.pointer().on_end_drag = Note("end");
  Down({100, 100});
  Move({600, 100});
  Up({600, 100});
  EXPECT_EQ(Noted(), "begin enter drop:tile end");
}

TEST_F(InputTest, AScrollIsNotATapAndCoastsToItsEnd) {
  auto& list = screen_.Add<ScrollView>({.width = 400, .height = 600, .align = Align::kTopLeft});
  for (int i = 0; i < 5; ++i) list.content().Add({.height = 200}).OnTap(Note(std::to_string(i)));
  // Row 3 spans 600 to 800 and would lie here, but the list ends at 600 and hides it, so the tap
  // must hit nothing.
  Tap({200, 700});
  Down({200, 550});
  for (const int y : {500, 450, 400}) Move({200, y});
  Up({200, 400});
  EXPECT_EQ(Noted(), "");
  Pass(2);
  // Five rows of 200 in a height of 600 leave 400 to scroll. The finger covers 150 and coasting
  // the rest, and it must stop exactly at the end. A tap at 550 then falls at 950 in the content,
  // which is row 4.
  EXPECT_EQ(list.normalized(), 1);
  Tap({200, 550});
  EXPECT_EQ(Noted(), "4");
  Send({.type = InputEvent::Type::kWheel, .position = {200, 300}, .wheel = 5});
  Pass(0.5f);
  EXPECT_EQ(list.scroll(), 0);
}

TEST_F(InputTest, ATouchStopsAFlungListAndAListThatFitsForgivesASlip) {
  auto& list = screen_.Add<ScrollView>({.width = 400, .height = 600, .align = Align::kTopLeft});
  Node& row = list.content().Add({.height = 9000});
  row.OnTap(Note("row"));
  Down({200, 550});
  for (const int y : {500, 450, 400}) Move({200, y});
  Up({200, 400});
  Tick(5);
  // The list is still coasting, so this tap is spent on stopping it, and the row hears nothing
  // until the next one.
  Tap({200, 300});
  EXPECT_FALSE(list.moving());
  EXPECT_EQ(Noted(), "");
  Tap({200, 300});
  EXPECT_EQ(Noted(), "row");

  // At 500 the content fits into 600 and there is nothing to scroll, so a slip of 40 while
  // touching still counts as a tap.
  row.SetHeight(500);
  Down({200, 300});
  Up({200, 340});
  EXPECT_EQ(Noted(), "row");
}

TEST_F(InputTest, OfTwoTapsInOneFrameOnlyTheFirstReachesASceneThatItCloses) {
  engine_.scenes().Register("Next", FactoryOf<Node>());
  screen_.OnBack(Note("back"));
  screen_.OnTap([this] {
    events_.emplace_back("paid");
    engine_.scenes().Load("Next");
  });
  // Post queues without running a frame, so both taps and the back key wait together. The first
  // tap loads another scene, and what follows must not reach the old one, or it would pay twice.
  for (int tap = 0; tap < 2; ++tap) {
    engine_.input().Post({.type = InputEvent::Type::kPress, .position = {9, 9}});
    engine_.input().Post({.type = InputEvent::Type::kRelease, .position = {9, 9}});
  }
  Press(Key::kBack);
  EXPECT_EQ(Noted(), "paid");
}

TEST_F(InputTest, AModalKeepsTheKeysFromAFieldBeneathIt) {
  auto& field = screen_.Add<InputField>();
  field.on_end_edit = Note("answered");
  field.Focus();
  Node& dialog = screen_.Add({.width = kFill, .height = kFill});
  dialog.SetModal();
  Type("x");
  Press(Key::kEnter);
  EXPECT_FALSE(engine_.input().WantsSystemKeyboard());
  // The field gets its keys back without a new call to Focus, so the modal held them off but did
  // not take the focus away. Neither the x nor the enter key is delivered late.
  dialog.SendToBack();
  Type("y");
  EXPECT_EQ(field.text(), "y");
  EXPECT_EQ(Noted(), "");
}

TEST_F(InputTest, AControlThatWasInactiveWhereTheTouchLandedIsNotPressedByIt) {
  auto& field = screen_.Add<InputField>();
  Node& button = AddSquare(screen_, {600, 600});
  button.SetInteractable(false);
  button.pointer().on_press = Note("press");
  button.pointer().on_click = Note("click");
  // As a Check button that wakes once every field has been answered.
  field.on_end_edit = [&button](const std::string&) { button.SetInteractable(true); };
  field.Focus();
  Type("x");
  // The touch takes the focus from the field, whose end of edit enables the button in the middle
  // of the same touch. What counts is the state when the finger landed, so neither press nor click
  // follows.
  Tap({600, 600});
  EXPECT_TRUE(button.interactable());
  EXPECT_EQ(Noted(), "");
  Tap({600, 600});
  EXPECT_EQ(Noted(), "press click");
}

TEST_F(InputTest, ALetterKeyTypesOnlyWhereTheSystemSendsNoText) {
  auto& field = screen_.Add<InputField>();
  field.Focus();
  // With the system keyboard in use, typed text arrives as events of its own, so a letter key must
  // not add its letter as well.
  Send({.type = InputEvent::Type::kKey, .key = Key::kLetter, .text = "a"});
  field.SetSystemKeyboard(false);
  Send({.type = InputEvent::Type::kKey, .key = Key::kLetter, .text = "b"});
  EXPECT_EQ(field.text(), "b");
}

TEST_F(InputTest, TheBackKeyGoesOnceToTheTopAndNotPastAModal) {
  screen_.OnBack(Note("screen"));
  Node& dialog = screen_.Add({.width = kFill, .height = kFill});
  dialog.SetModal();
  // The dialog has no back handler yet. Being modal, it swallows the key instead of passing it
  // down to the screen.
  Press(Key::kBack);
  EXPECT_EQ(Noted(), "");
  dialog.Add().OnBack([&] {
    events_.emplace_back("dialog");
    // The handler hides the dialog while the key is being handled, and the same press must not go
    // on to the screen that this uncovers.
    dialog.SetActive(false);
  });
  Press(Key::kBack);
  EXPECT_EQ(Noted(), "dialog");
  Press(Key::kBack);
  EXPECT_EQ(Noted(), "screen");
}

}  // namespace
}  // namespace nook
