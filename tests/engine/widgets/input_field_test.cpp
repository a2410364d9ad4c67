/*
 * Plays taps and keys into a text field and checks the text, the caret and the order of its
 * callbacks. The fixture records the end of each edit in the shared event list, and tests add
 * their own words for clicks, changes and lost focus. An edit begins with a change or Enter while
 * the field has the focus, and ends with Enter or when a tap elsewhere takes the focus away.
 */
#include "engine/widgets/input_field.h"

#include "engine/widgets/label.h"
#include "support/world.h"

namespace nook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputFieldTest : public WorldTest {
 protected:
  InputFieldTest() {
    field_.on_end_edit = [this](const std::string& text) { events_.push_back("end " + text); };
    // One frame lays out the page, so that taps find the field in its place.
    Tick();
  }

  Node& page_ = engine_.overlay().AddColumn(24);
  InputField& field_ = page_.Add<InputField>({.width = 500});
};

TEST_F(InputFieldTest, EditsAtTheCaretThatATapPlacedOnAWrappedLine) {
  field_.SetText("thequickbrown föxjumps");
  const Label& label = field_.label();
  ASSERT_EQ(label.text_layout().line_count, 2);
  // Character 17 is the "j", counted in letters and not in bytes. A tap left of its centre puts
  // the caret before it.
  Tap(label.ToWorld(label.CharacterRect(17).centre() + Vec2{-4, 0}));
  Type(" ");
  EXPECT_EQ(field_.text(), "thequickbrown föx jumps");
  // Two steps left put the caret after the "ö", which Backspace removes. At the start Backspace
  // does nothing and Delete takes the "t"; at the end Right and Delete do nothing.
  for (Key key : {Key::kLeft, Key::kLeft, Key::kBackspace, Key::kHome, Key::kBackspace,
                  Key::kDelete, Key::kEnd, Key::kRight, Key::kDelete})
    Press(key);
  Type("!");
  EXPECT_EQ(field_.text(), "hequickbrown fx jumps!");
}

TEST_F(InputFieldTest, KindsAndLimitsFilterWhatIsTyped) {
  const struct {
    FieldKind kind;
    int limit;
    const char* typed;
    const char* kept;
  } cases[] = {
      {FieldKind::kText, 0, "a\n<color=red>", "a<color=red>"},
      {FieldKind::kText, 3, "ёжики", "ёжи"},
      {FieldKind::kDigits, 3, "-1a.2 34", "123"},
      {FieldKind::kSignedNumber, 0, "--4-2", "-42"},
  };
  field_.Focus();
  for (const auto& test : cases) {
    field_.SetText("");
    field_.SetKind(test.kind);
    field_.SetCharacterLimit(test.limit);
    Type(test.typed);
    EXPECT_EQ(field_.label().PlainText(), test.kept);
  }
  // The last case has left "-42" and the signed kind in the field.
  Press(Key::kHome);
  Type("7");
  EXPECT_EQ(field_.text(), "-42") << "nothing goes before the sign";
}

TEST_F(InputFieldTest, TypingReplacesTheLetterOfAOneLetterField) {
  field_.SetCharacterLimit(1);
  field_.SetUpperCase(true);
  Tap(field_);
  Type("a");
  Type("b");
  EXPECT_EQ(field_.text(), "B");
}

TEST_F(InputFieldTest, ReportsOnlyRealChangesAndTheHandlerMayRewriteThem) {
  field_.on_value_changed = [this](const std::string& text) {
    events_.push_back(text);
    // The rewrite reports itself from inside this handler, and the caret stays behind the "X", so
    // the next letter gives "aXyc".
    if (text == "axc") field_.SetText("aXc");
  };
  field_.SetText("ac");
  field_.SetText("ac");
  field_.Focus();
  Press(Key::kLeft);
  Type("x");
  Type("y");
  EXPECT_THAT(events_, ElementsAre("ac", "axc", "aXc", "aXyc"));
}

TEST_F(InputFieldTest, AnEditEndsOnceAndBeforeTheClickThatTookTheFocus) {
  Node& button = page_.Add({.width = 200, .height = 200});
  button.OnTap([this] { events_.push_back("click"); });
  Tap(field_);
  Type("one");
  // A second tap on the focused field keeps the focus and must not end the edit.
  Tap(field_);
  EXPECT_TRUE(engine_.input().WantsSystemKeyboard());
  Tap(button);
  field_.Focus();
  Type("!");
  Press(Key::kEnter);
  // The first Enter has ended the edit and given up the focus, so this one and the tap after it
  // add no second end.
  Press(Key::kEnter);
  Tap(button);
  EXPECT_THAT(events_, ElementsAre("end one", "click", "end one!", "click"));
  EXPECT_FALSE(engine_.input().WantsSystemKeyboard());
}

TEST_F(InputFieldTest, OnlyWhatIsTypedWhileItHasTheFocusMakesAnEdit) {
  Node& elsewhere = page_.Add({.width = 200, .height = 200});
  field_.SetCharacterLimit(5);
  field_.on_focus_lost = [this] { events_.push_back("lost"); };
  // Each case starts from "give", set before the field has the focus so that it doesn't count as
  // an edit. Enter ends an edit even with nothing changed, and SetText counts as one while the
  // field is focused.
  const struct {
    const char* what;
    std::function<void()> act;
    const char* ended;
  } cases[] = {
      {"nothing", [] {}, "lost"},
      {"a caret move", [this] { Press(Key::kLeft); }, "lost"},
      {"Enter", [this] { Press(Key::kEnter); }, "end give lost"},
      {"a letter", [this] { Type("x"); }, "end givex lost"},
      {"a key past the limit", [this] { Type("xy"); }, "end givex lost"},
      {"a backspace", [this] { Press(Key::kBackspace); }, "end giv lost"},
      {"a key on the screen", [this] { field_.SetText("given"); }, "end given lost"},
  };
  for (const auto& test : cases) {
    field_.SetText("give");
    field_.Focus();
    test.act();
    Tap(elsewhere);
    EXPECT_EQ(Noted(), test.ended) << test.what;
  }
}

TEST_F(InputFieldTest, LockingHidingAndDestroyingEndNoEdit) {
  field_.Focus();
  field_.SetLocked(true);
  Tap(field_);
  Type("x");
  // Calling the field directly goes round the focus, so the lock must be checked here as well.
  field_.Type("x");
  EXPECT_EQ(field_.text(), "");
  field_.SetLocked(false);
  field_.Focus();
  page_.SetActive(false);
  Tick();
  page_.SetActive(true);
  field_.Focus();
  // The field is destroyed from inside its own change callback; the Enter that follows must find
  // nothing to end.
  field_.on_value_changed = [this](const std::string&) { page_.Destroy(); };
  Type("x");
  Press(Key::kEnter);
  EXPECT_THAT(events_, IsEmpty());
}

TEST_F(InputFieldTest, TheEndOfAnEditMayStartTheNext) {
  field_.on_end_edit = [this](const std::string& text) {
    field_.SetText("");
    field_.Focus();
    // The text is read after the field was cleared, so the argument must not refer to the field's
    // own text.
    events_.push_back(text);
  };
  field_.Focus();
  for (const char* word : {"one", "two"}) {
    Type(word);
    Press(Key::kEnter);
  }
  EXPECT_THAT(events_, ElementsAre("one", "two"));
}

TEST_F(InputFieldTest, AnOverlongTextScrollsWithTheCaret) {
  // The fixed height keeps the field from growing with its text, so the last and the first letter
  // can only be seen in turn.
  field_.SetHeight(112);
  field_.Focus();
  Type(std::string(200, 'W'));
  const Label& label = field_.label();
  EXPECT_TRUE(label.bounds().Contains(label.CharacterRect(199).centre()));
  Press(Key::kHome);
  EXPECT_TRUE(label.bounds().Contains(label.CharacterRect(0).centre()));
}

}  // namespace
}  // namespace nook
