/*
 * Turns the clock game's JSON into level structs and back. ClockDataContainer reads a list of
 * ClockData, which in turn reads its ClockQuestion list, so one bad needle value is caught while
 * the file loads and not in play. Each ToJson writes the keys that its FromJson reads, so a key
 * has to change in both.
 */
#include "games/puzzles/spatial_clock/level.h"

#include <cmath>

#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {
namespace {

// An absent key reads as 0. Both signs are allowed, up to and including 360, so -90 passes and 361
// is refused.
float GetNeedleValue(const Json& json, std::string_view key) {
  constexpr float kLimit = 360;
  const float value = json.Get<float>(key, 0);
  Require(std::abs(value) <= kLimit, "{} is {}", key, value);
  return value;
}

}  // namespace

ClockQuestion ClockQuestion::FromJson(const Json& json) {
  ClockQuestion read{GetEnum(json, "clockSprite", Dial::kBare),
                     GetEnum(json, "clock24Format", Clock24Format::PM),
                     GetNeedleValue(json, "hour"),
                     GetNeedleValue(json, "minutes"),
                     GetNeedleValue(json, "needleRotOffset"),
                     GetNeedleValue(json, "targetHour"),
                     GetNeedleValue(json, "targetMinutes"),
                     json.Get<std::vector<std::string>>("options"),
                     json.Get<int>("CorrectChoice")};
  // Needs both fields, so it comes after the whole question is read.
  CheckOptions(read.options, read.CorrectChoice);
  return read;
}

// Enums are written as their numbers, so reordering the enumerators would change the meaning of
// levels already written.
Json ClockQuestion::ToJson() const {
  return Json::Object({{"clockSprite", static_cast<int>(clockSprite)},
                       {"clock24Format", static_cast<int>(clock24Format)},
                       {"hour", hour},
                       {"minutes", minutes},
                       {"needleRotOffset", needleRotOffset},
                       {"targetHour", targetHour},
                       {"targetMinutes", targetMinutes},
                       {"options", options},
                       {"CorrectChoice", CorrectChoice}});
}

ClockData ClockData::FromJson(const Json& json) {
  return {json.Get<bool>("isShowInstruction"),
          GetEnum(json, "clockLevelType", ClockLevelType::DIGITAL_TO_ANALOG),
          json.Get<std::string>("instructionMessage"), json.Get<std::string>("helpMessage"),
          GetFilledList<ClockQuestion>(json, "clockQuestions")};
}

Json ClockData::ToJson() const {
  return Json::Object({{"isShowInstruction", isShowInstruction},
                       {"clockLevelType", static_cast<int>(clockLevelType)},
                       {"instructionMessage", instructionMessage},
                       {"helpMessage", helpMessage},
                       {"clockQuestions", clockQuestions}});
}

// The clock levels are stored under "ticTacDatas", the same key as the grid game's levels.
ClockDataContainer ClockDataContainer::FromJson(const Json& json) {
  return {GetFilledList<ClockData>(json, "ticTacDatas")};
}

Json ClockDataContainer::ToJson() const { return Json::Object({{"ticTacDatas", ticTacDatas}}); }

}  // namespace nook::puzzles
