/*
 * Writes small pictures as PNG and reads them back, and checks that failures are logged.
 */
#include "engine/platform/png.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"

namespace nook {
namespace {

TEST(PngTest, ReadsBackWhatItWrote) {
  const std::string path = testing::TempDir() + "mindnook_png_test.png";
  Picture picture = Picture::Blank(3, 2, {10, 20, 30, 255});
  // Half transparent, so that a change of colour by its alpha on the way would show.
  picture.at(2, 1) = {100, 50, 0, 128};
  ASSERT_TRUE(SavePng(picture, path));
  EXPECT_EQ(LoadPng(path).value().pixels, picture.pixels);
  std::filesystem::remove(path);
}

TEST(PngTest, ReportsFailure) {
  LogCapture log;
  EXPECT_FALSE(SavePng(Picture::Blank(2, 2), "/no/such/folder/a.png"));
  // On Linux this device opens normally but refuses every write as if the disk were full, which
  // tests the writing and not just the opening.
  EXPECT_FALSE(SavePng(Picture::Blank(2, 2), "/dev/full"));
  EXPECT_FALSE(LoadPng("/no/such/folder/a.png"));
  EXPECT_EQ(log.Problems().size(), 3u);
}

}  // namespace
}  // namespace nook
