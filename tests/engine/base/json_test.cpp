/*
 * Checks that records survive the trip through Json and its text, and that bad input is refused
 * with a message that says where. Row supplies FromJson and ToJson, through which a whole vector
 * of rows converts both ways.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace nook {
namespace {

struct Row {
  std::string word;
  std::vector<int> gaps;

  static Row FromJson(const Json& json) {
    return {json.Get<std::string>("word"), json.Get<std::vector<int>>("gaps", {})};
  }
  Json ToJson() const { return Json::Object({{"word", word}, {"gaps", gaps}}); }
};

TEST(Json, RecordsKeepTheirOrderAndReadBack) {
  const Json json = std::vector<Row>{{"t\"wo", {1, 2}}};
  EXPECT_EQ(json.Dump(), R"([{"word":"t\"wo","gaps":[1,2]}])");
  EXPECT_EQ(Json::Parse(json.DumpIndented()), json);
  EXPECT_EQ(Json::Parse(json.DumpReadable()).As<std::vector<Row>>()[0].gaps[1], 2);
}

TEST(Json, FloatsAreShortAndExact) {
  // Widened to double, 0.1f would print as 0.10000000149011612. The text has to be short and still
  // read back as the same float.
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  for (const float value : {0.1f, 1.0f / 3, 3.4028235e38f, -2.0f, 1e-30f}) {
    EXPECT_EQ(Json::Parse(Json(value).Dump()).As<float>(), value);
  }
}

TEST(Json, AFaultIsReportedWithItsPlace) {
  // List places count from 0 but bytes from 1: "[{" has two bytes and fails at byte 3, where the
  // text runs out. In the second case row 0 passes because gaps may be absent.
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"word":"a","gaps":[1,"x"]}])", "0: gaps: 1: expected a whole number, found a text"},
      {R"([{"word":"a"},{}])", "1: \"word\" is missing"},
      {R"([{"word":"a","gaps":[99999999999]}])", "0: gaps: 0: 99999999999 is too large"},
      {"[{", "not valid JSON at byte 3"},
      {std::string(1000, '['), "JSON nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    try {
      Json::Parse(text).As<std::vector<Row>>();
      ADD_FAILURE() << text;
    } catch (const DataError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace nook
