/*
 * Types on the on-screen keyboard into fields that have none of their own, then checks two text
 * helpers: the underline and the replacement of characters. Keys go to the field touched last, so
 * the order of taps decides where each letter lands, and the keyboard must cope when that field is
 * gone.
 */
#include "core/kits/keyboard.h"

#include <gtest/gtest.h>

#include "core/helpers/string_extensions.h"
#include "core/kits/underline.h"
#include "engine/widgets/label.h"
#include "playtest/driver.h"

namespace nook {
namespace {

class Keyboard : public testing::Test {
 protected:
  void Tap(std::initializer_list<playtest::Target> targets) {
    for (const playtest::Target& target : targets) driver.TapWhenReady(target);
  }

  playtest::Driver driver;
  Node& page = driver.Show().AddColumn(40, {.width = 984});
  InputField& first = page.Add<InputFieldWithoutKeyboard>();
  InputField& second = page.Add<InputFieldWithoutKeyboard>();
  KeyboardScript& keyboard = page.Add<KeyboardScript>();
};

TEST_F(Keyboard, TypesIntoTheFieldTouchedLastInEveryLayout) {
  // "Key X" comes before any field is touched and is lost. Backspace removes the whole "Я",
  // although it takes two bytes in UTF-8.
  Tap({"Key X", first, "Key A", "abc", "Key b", "АБВ", "Key Ж", "Key Я", "Backspace"});
  driver.Audit();
  EXPECT_TRUE(first.focused());
  // Backspace in the empty second field must change neither field.
  Tap({second, "Backspace", "123", "Key 7"});
  EXPECT_EQ(first.text(), "AbЖ");
  EXPECT_EQ(second.text(), "7");
}

TEST_F(Keyboard, SurvivesBeingHiddenAndLosingItsField) {
  keyboard.SetActive(false);
  keyboard.SetActive(true);
  Tap({first, "Key A"});
  EXPECT_EQ(first.text(), "A");
  // The keyboard's target vanishes; later keys must do nothing rather than reach a destroyed
  // field.
  first.Destroy();
  Tap({"Key B", "Backspace"});
  keyboard.Destroy();
  Tap({second});
  EXPECT_EQ(second.text(), "");
}

TEST_F(Keyboard, IsDraggedByItsGripButNotOffTheScreen) {
  driver.Drag("Grip", Vec2{100, 1900});
  // The keyboard stops with its lower edge at the screen's, 1920, instead of following the grip
  // further.
  EXPECT_NEAR(keyboard.WorldRect().bottom(), 1920, 1);
}

TEST(Underline, SpansItsCharactersOnly) {
  playtest::Driver driver;
  auto& label = driver.Show().Add<Label>("CART");
  // The end is exclusive: 2 to 3 underlines just the "R", up to the left edge of the "T".
  auto& line = label.Add<Underline>(2, 3);
  EXPECT_EQ(line.LineRect().x, label.CharacterRect(2).x);
  EXPECT_NEAR(line.LineRect().right(), label.CharacterRect(3).x, 0.01);
  // Starts past the last of four characters, so nothing is drawn.
  line.SetLineIndex(4, 5);
  EXPECT_TRUE(line.LineRect().empty());
}

TEST(ReplaceAt, ReplacesRemovesAppendsOrLeavesAlone) {
  const LogCapture log;
  EXPECT_EQ(StringBuilderExtension::ReplaceAt("WORD", 3, 1, "K"), "WORK");
  EXPECT_EQ(StringBuilderExtension::ReplaceAt("WORD", 1, 1, ""), "WRD");
  // An index equal to the length appends; one further on changes nothing and logs the single
  // problem counted below.
  EXPECT_EQ(StringBuilderExtension::ReplaceAt("WORD", 4, 1, "S"), "WORDS");
  EXPECT_EQ(StringBuilderExtension::ReplaceAt("WORD", 5, 1, "S"), "WORD");
  EXPECT_EQ(log.Problems().size(), 1u);
}

}  // namespace
}  // namespace nook
