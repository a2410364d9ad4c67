/*
 * Reads the test's data from JSON, from the container down to the single figure. Each reader takes
 * its fields first, which reads the nested parts, and then requires what the test relies on, so
 * that the controller can index without checks of its own. Figures can also be written back in the
 * form in which they are read.
 */
#include "assessment/object_match/level.h"

#include <cmath>

#include "assessment/object_match/shapes.h"
#include "engine/base/lists.h"

namespace nook::assessment {
namespace {

constexpr float kFullChannel = 255;

// Turns channels of 0 to 255 into shares, so 51 becomes 0.2. The count is checked before the
// indexing.
Color ReadColor(const std::vector<float>& rgb) {
  Require(Count(rgb) == 3, "a colour is red, green and blue");
  return {rgb[0] / kFullChannel, rgb[1] / kFullChannel, rgb[2] / kFullChannel};
}

// Rounds, because a share multiplied back may land just under its whole number, and cutting
// 50.99999 would give 50 instead of 51.
int Channel(float share) { return static_cast<int>(std::lround(share * kFullChannel)); }

}  // namespace

ObjectMatchSprite ObjectMatchSprite::FromJson(const Json& json) {
  const ObjectMatchSprite figure{json.Get<std::string>("sprite"),
                                 ReadColor(json.Get<std::vector<float>>("spriteColor")),
                                 json.Get<bool>("hollow", false), json.Get<bool>("small", false)};
  // An unknown name has to stop here, since ShapeOutline() would answer it with no corners.
  Require(Has(ShapeNames(), figure.sprite), "there is no shape \"{}\"", figure.sprite);
  return figure;
}

Json ObjectMatchSprite::ToJson() const {
  const std::vector rgb{Channel(spriteColor.r), Channel(spriteColor.g), Channel(spriteColor.b)};
  Json json = Json::Object({{"sprite", sprite}, {"spriteColor", rgb}});
  // Only set flags are written; FromJson() takes a missing one as false.
  if (hollow) json.Set("hollow", true);
  if (small) json.Set("small", true);
  return json;
}

ObjectData ObjectData::FromJson(const Json& json) {
  const ObjectData item{json.Get<std::string>("question"),
                        json.Get<std::vector<ObjectMatchSprite>>("options"),
                        json.Get<CorrectChoice>("Answer")};
  Require(Count(item.options) == kFigures, "an item needs {} figures", kFigures);
  Require(IsIndex(item.options, PositionOf(item.Answer)), "the answer is not a figure");
  return item;
}

ObjectMatchData ObjectMatchData::FromJson(const Json& json) {
  const ObjectMatchData set{json.Get<std::string>("instructionMessage"),
                            json.Get<std::string>("helpMessage"),
                            json.Get<std::vector<ObjectData>>("Data")};
  // At least three items are needed, so that the scored loop has one to show.
  Require(Count(set.Data) > kPracticeItems, "there are no items after the practice");
  return set;
}

ObjectMatchDataContainer ObjectMatchDataContainer::FromJson(const Json& json) {
  const ObjectMatchDataContainer data{json.Get<std::vector<ObjectMatchData>>("MatchingData")};
  Require(!data.MatchingData.empty(), "there is no set of figures");
  return data;
}

}  // namespace nook::assessment
