/*
 * Covers list helpers for JSON, for drawing and removing items, and a lookup of descriptions.
 * Random draws take a seeded generator, so their results repeat from run to run.
 */
#include <gmock/gmock.h>

#include <array>

#include "core/helpers/json_helper.h"
#include "core/helpers/linq_extensions.h"
#include "core/helpers/webgl_static_class.h"

namespace nook {
namespace {

TEST(JsonHelper, WrapsAListInItems) {
  const std::vector<int> numbers{1, 2};
  EXPECT_EQ(JsonHelper::ToJson(numbers), R"({"Items":[1,2]})");
  EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(numbers, true)), numbers);
  // A missing "Items" gives an empty list rather than an error.
  EXPECT_TRUE(JsonHelper::FromJson<int>("{}").empty());
}

TEST(LinqExtensions, DrawsWithoutReplacement) {
  Random random(1);
  const std::vector<int> items{1, 2, 3, 4};
  EXPECT_THAT(LinqExtensions::GetRandom(items, 4, random),
              testing::UnorderedElementsAreArray(items));
  // Five distinct draws from four items cannot be met, so the call throws instead of returning
  // fewer.
  EXPECT_THROW(LinqExtensions::GetRandom(items, 5, random), DataError);
  EXPECT_THROW(LinqExtensions::GetRandom(std::vector<int>{}, random), DataError);
}

TEST(LinqExtensions, RemovesOnlyWhatIsThere) {
  std::vector<int> items{5, 6, 5};
  // Index 3 is one past the end.
  EXPECT_EQ(LinqExtensions::GetAndRemoveAt(items, 3), std::nullopt);
  EXPECT_EQ(LinqExtensions::GetAndRemove(items, 7), std::nullopt);
  EXPECT_EQ(LinqExtensions::GetAndRemove(items, 5), 5);
  // Just the first of the two equal items goes.
  EXPECT_THAT(items, testing::ElementsAre(6, 5));
}

TEST(LinqExtensions, ReduceFactorFavoursEarlyItems) {
  Random random(1);
  std::array<int, 3> picks{};
  for (int i = 0; i < 7000; ++i) {
    ++picks.at(LinqExtensions::GetRandomWithReduceFactor(std::vector{0, 1, 2}, 0.5f, random));
  }
  // Each item weighs half as much as the one before: 1, 0.5 and 0.25 add up to 1.75, and 7000 /
  // 1.75 gives 4000, 2000 and 1000 picks. The tolerance of 150 is more than three standard
  // deviations.
  EXPECT_NEAR(picks[0], 4000, 150);
  EXPECT_NEAR(picks[1], 2000, 150);
}

TEST(QualitativeDescription, IsAverageForAnUnknownBand) {
  EXPECT_EQ(WEBGLStaticClass::GetQualitativeDescription(3), "Low Average");
  EXPECT_EQ(WEBGLStaticClass::GetQualitativeDescription(4), "Average");
  EXPECT_EQ(WEBGLStaticClass::GetQualitativeDescription(-1), "Average");
}

}  // namespace
}  // namespace nook
