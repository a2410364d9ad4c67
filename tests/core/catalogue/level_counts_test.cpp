/*
 * Replaces the content of levels.json with a short text and counts the items of its outer list, or
 * of the list under a key.
 */
#include "core/catalogue/level_counts.h"

#include <gtest/gtest.h>

#include "engine/base/assets.h"

namespace nook {
namespace {

int CountIn(const char* text, const char* key = "") {
  Assets assets;
  assets.Override("levels.json", text);
  return CountJsonItems(assets, "levels.json", key);
}

TEST(CountJsonItems, CountsOnlyTheOuterItems) {
  EXPECT_EQ(CountIn(" [ ]"), 0);
  EXPECT_EQ(CountIn("[[], 10, true]"), 3);
  // Brackets and the escaped quote within a string are not structure, so just the two objects
  // count.
  EXPECT_EQ(CountIn(R"([{"a": [1, 2], "b": "],\"["}, {"c": "\\"}])"), 2);
  // The nested "levels" key and the equal string value must both be passed over.
  EXPECT_EQ(CountIn(R"({"x": {"levels": [1]}, "y": "levels", "levels": [1, [2, 3]]})", "levels"),
            2);
}

TEST(CountJsonItems, RefusesWhatIsNoWholeList) {
  for (const char* text : {"", "{}", "[1, 2", R"([1, "2\)"}) {
    EXPECT_THROW(CountIn(text), DataError) << text;
  }
  EXPECT_THROW(CountIn(R"({"other": []})", "levels"), DataError);
}

}  // namespace
}  // namespace nook
