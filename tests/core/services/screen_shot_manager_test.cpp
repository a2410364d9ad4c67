/*
 * Checks that the C key saves a picture of the screen, except while a text field has the focus,
 * and that success is logged only after a real save.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/png.h"
#include "engine/widgets/input_field.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

namespace nook {
namespace {

TEST(ScreenShotManagerTest, SavesOnCOutsideAFieldAndClaimsSuccessOnlyThen) {
  const playtest::TemporaryFolder home;
  // The hour has no leading zero: 9:07:03 becomes 90703.
  const std::string file = home.path() + "/Screenshot_20240305_90703.png";
  playtest::Driver driver({.user_folder = home.path() + "/data"});
  auto& field = driver.Show().Add<InputField>();
  driver.SetClock({2024, 3, 5, 9, 7, 3});
  const auto press_c = [&driver] {
    driver.Type("c");
    driver.Step();
  };
  field.Focus();
  press_c();
  EXPECT_FALSE(std::filesystem::exists(file));
  field.EndEdit();

  // A folder with the same name makes the save fail.
  std::filesystem::create_directory(file);
  press_c();
  EXPECT_TRUE(driver.log().Contains("Cannot save"));
  EXPECT_FALSE(driver.log().Contains("Screen Shot Captured"));

  std::filesystem::remove(file);
  press_c();
  EXPECT_TRUE(driver.log().Contains("Screen Shot Captured"));
  EXPECT_EQ(LoadPng(file).value().height, 960);
}

}  // namespace
}  // namespace nook
