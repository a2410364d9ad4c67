/*
 * Checks line splitting, number parsing and UTF-8 conversion at their edges.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

namespace nook {
namespace {

TEST(Strings, LinesEndInAnyWay) {
  // A carriage return with its line feed is one break, not two, and a break at the very end opens
  // no further line.
  EXPECT_EQ(SplitLines("a\r\nb\n\nc\rd"), (Texts{"a", "b", "", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n"), Texts{"a"});
}

TEST(Strings, OnlyAWholeNumberParses) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt("-3"), -3);
  for (const char* text : {"", "-", "1x", "+-1", "99999999999"})
    EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Strings, Utf8SurvivesTheRoundTripAndBrokenBytes) {
  const std::string text = "aЖ語🎓";
  EXPECT_EQ(DecodeUtf8(text).size(), 4U);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // E2 announces three bytes but z cannot continue it, so E2 alone is replaced and z is kept.
  EXPECT_EQ(DecodeUtf8("\xE2z\xFF"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace nook
