#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "games/puzzles/shared/clock_time.h"

namespace nook::puzzles {

inline constexpr std::string_view kSpatialClockFile = "levels/spatial_clock.json";
inline constexpr std::string_view kSpatialClockTestFile = "levels/spatial_clock_test.json";

/// THREE_NEEDLES and DIGITAL_TO_ANALOG play as SIMPLE does.
enum class ClockLevelType {
  SIMPLE,
  SIMPLE_24HR,
  THREE_NEEDLES,
  SHOW_AND_HIDE,
  ROTATING_NEEDLES,
  DIGITAL_TO_ANALOG,
};

struct ClockQuestion {
  Dial clockSprite = Dial::kNumbers;
  Clock24Format clock24Format = Clock24Format::AM;
  float hour = 0;
  float minutes = 0;
  /// The hour needle ignores the minutes; this turns it on by so many degrees.
  float needleRotOffset = 0;
  /// Sets the number of steps of a rotating hour needle. It is not the hour that is reached.
  float targetHour = 0;
  float targetMinutes = 0;
  std::vector<std::string> options;
  int CorrectChoice = 0;

  static ClockQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// One level.
struct ClockData {
  bool isShowInstruction = true;
  ClockLevelType clockLevelType = ClockLevelType::SIMPLE;
  std::string instructionMessage;
  std::string helpMessage;
  std::vector<ClockQuestion> clockQuestions;

  static ClockData FromJson(const Json& json);
  Json ToJson() const;
};

struct ClockDataContainer {
  std::vector<ClockData> ticTacDatas;

  static ClockDataContainer FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::puzzles
