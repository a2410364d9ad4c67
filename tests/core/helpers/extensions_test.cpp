/*
 * Checks rounding of whole numbers and the search for the point of a segment nearest to another
 * point, with expected values that are exact.
 */
#include "core/helpers/extensions.h"

#include <gtest/gtest.h>

namespace nook {
namespace {

TEST(ExtensionsTest, FloorToCutsTowardsZero) {
  using PrimitiveExtensions::FloorTo;
  // The second argument is the number of trailing digits to clear, so 2 cuts to hundreds.
  EXPECT_EQ(FloorTo(99, 2), 0);
  EXPECT_EQ(FloorTo(100, 2), 100);
  EXPECT_EQ(FloorTo(-1234, 2), -1200);
  // Nine digits of the largest int still work without overflow.
  EXPECT_EQ(FloorTo(2147483647, 9), 2000000000);
}

TEST(ExtensionsTest, FindsTheNearestPointOfASegment) {
  const struct {
    // The segment runs from the origin to this vector; a zero vector leaves just the origin.
    Vec2 segment;
    Vec2 point;
    Vec2 nearest;
    float distance;
    bool at_end;
  } cases[] = {{{8, 0}, {-3, 4}, {0, 0}, 5, true},
               {{8, 0}, {0, 4}, {0, 0}, 4, true},
               {{8, 0}, {2, 4}, {2, 0}, 4, false},
               {{8, 0}, {11, -4}, {8, 0}, 5, true},
               {{0, 0}, {3, 4}, {0, 0}, 5, true}};
  for (const auto& test : cases) {
    const auto found = VectorExtensions::GetNearestPointToVector(test.segment, test.point);
    EXPECT_EQ(found.point, test.nearest);
    EXPECT_EQ(found.distance, test.distance);
    EXPECT_EQ(found.endNearest, test.at_end);
  }
}

}  // namespace
}  // namespace nook
