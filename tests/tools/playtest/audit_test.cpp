/*
 * Tests the layout audit from both sides: screens with one fault that it must name, and sound
 * screens that look similar and must pass. FaultsOf builds each case in a fresh driver, steps it
 * once and returns the faults found. The pairs of cases pin the audit's limits, so a change to a
 * size here can move a case to the other side.
 */
#include <gmock/gmock.h>

#include "engine/widgets/fit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/shapes.h"
#include "playtest/driver.h"

namespace nook::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Case {
  // Part of the fault's text in the first test, but only a description for failure messages in the
  // second.
  const char* expected;
  void (*build)(Node& page);
};

Node& AddControl(Node& parent, Place place) {
  Node& control = parent.Add(std::move(place));
  // The empty handler is what makes the node count as a control.
  control.OnTap([] {});
  return control;
}

std::vector<std::string> FaultsOf(const Case& screen) {
  Driver driver;
  screen.build(driver.Show());
  driver.Step();
  return driver.AuditFaults();
}

TEST(AuditTest, NamesEachKindOfFault) {
  // The first label is centred on a 1080 by 1920 screen, which gives x (1080 - 200) / 2 = 440 and
  // y (1920 - 40) / 2 = 940.
  const Case cases[] = {
      {"\"Far too many words\" [440,940 200x40] is cut",
       [](Node& page) { page.Add<Label>({.width = 200, .height = 40}, "Far too many words"); }},
      {"mid-word", [](Node& page) { page.Add<Label>({.width = 100}, "Unbreakable"); }},
      {"cut off at an edge",
       [](Node& page) {
         page.Add<Label>({.at = Vec2{0, 500}}, "Edge");
       }},
      {"spills",
       [](Node& page) { page.Add<Box>({.width = 99}).Add<Label>({.width = 400}, "Too wide"); }},
      {"too small: size 24", [](Node& page) { page.Add<Label>("Shrunk").SetScale(0.5f); }},
      {"lacks a glyph", [](Node& page) { page.Add<Label>("\U0010FFF0"); }},
      {"lacks a glyph for no_such", [](Node& page) { page.Add<Icon>("no_such"); }},
      {"lacks a glyph for", [](Node& page) { page.Add<Emoji>("\U0010FFF0"); }},
      {"too small to tap", [](Node& page) { AddControl(page, {.width = 300, .height = 90}); }},
      {"too small to tap",
       [](Node& page) {
         // The box shrinks the control to 70 by 70, and it is the size on screen that counts. A
         // cell of 80 by 80 passes below, so the limit for cells lies between the two.
         AddControl(page.Add<FitBox>({.width = 70, .height = 70}), {.width = 200, .height = 200})
             .SetTouchRole(TouchRole::kCell);
       }},
      {"leaves the screen", [](Node& page) { AddControl(page, {.width = 1200, .height = 100}); }},
      {"leaves the screen",
       [](Node& page) {
         Node& column = page.AddColumn(0);
         // Pushes the control past the bottom of the screen, with no scroll view to bring it back.
         column.Add({.height = 3000});
         AddControl(column, {.width = 100, .height = 100});
       }},
      {"overlaps Node Lower",
       [](Node& page) {
         // Both controls are centred and cross in a square of 100 by 100. Each is large enough by
         // itself, so the overlap is the only fault.
         AddControl(page, {.name = "Lower", .width = 300, .height = 100});
         AddControl(page, {.width = 100, .height = 300});
       }},
  };
  for (const Case& faulty : cases) {
    // ElementsAre with one matcher demands exactly one fault, so a case that also trips another
    // check fails.
    EXPECT_THAT(FaultsOf(faulty), ElementsAre(HasSubstr(faulty.expected))) << faulty.expected;
  }
}

TEST(AuditTest, RaisesNoFalseAlarms) {
  const Case cases[] = {
      {"a long list",
       [](Node& page) {
         // Thirty rows of 100 need at least 3000 in a window of 555. Rows out of sight or cut by
         // its edge can be scrolled to.
         Node& list = page.Add<ScrollView>({.width = kFill, .height = 555}).content();
         for (int row = 0; row < 30; ++row) AddControl(list, {.height = 100}).Add<Label>("Row");
       }},
      {"a dialog over a control",
       [](Node& page) {
         AddControl(page, {.width = 300, .height = 100});
         Node& dialog = page.Add({.width = kFill, .height = kFill});
         // The same cross as in the overlap case, but a modal dialog takes the touches, so the
         // control beneath is no rival.
         dialog.SetModal();
         AddControl(dialog, {.width = 100, .height = 300});
       }},
      {"a panel that waits beside the screen",
       [](Node& page) {
         // An offset moves this control out, whereas in the tall column the layout itself puts one
         // off the screen, which is a fault.
         AddControl(page, {.width = 100, .height = 100}).SetOffset({2000, 0});
       }},
      {"a control that is about to grow",
       [](Node& page) {
         // At half scale it would measure 50 by 50, too small to tap, but the audit runs while the
         // growth is still pending.
         AddControl(page, {.width = 100, .height = 100}).ScaleTo(1, 1).From(0.5f).Delay(1);
       }},
      {"a hidden control",
       [](Node& page) { AddControl(page, {.width = 10, .height = 10}).SetOpacity(0); }},
      {"a cell",
       [](Node& page) {
         AddControl(page, {.width = 80, .height = 80}).SetTouchRole(TouchRole::kCell);
       }},
      {"pencil notes",
       [](Node& page) {
         // Size 24 is reported for the shrunk label above, and passes here under a node of this
         // name.
         page.Add({.name = "PencilNotes"}).Add<Label>("1", TextStyle{.size = 24});
       }},
  };
  for (const Case& sound : cases) EXPECT_THAT(FaultsOf(sound), IsEmpty()) << sound.expected;
}

}  // namespace
}  // namespace nook::playtest
