#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace nook::puzzles {

inline constexpr std::string_view kClockFile = "levels/clock.json";

/// The six clock puzzles, in the order of their levels.
enum class ClockGame { kSimple, kDial2, kDial3, kShowHide, kTwelveHour, kTimeDifference };
inline constexpr int kClockGameCount = 6;

struct ClockGameInstruction {
  bool isInstructionOn = true;
  std::string instructionMessage;

  static ClockGameInstruction FromJson(const Json& json);
};

struct ClockPuzzleDataBase {
  /// One for each ClockGame.
  std::vector<ClockGameInstruction> clockGameInstuctionsList;
  int totalQuestion = 0;

  static ClockPuzzleDataBase FromJson(const Json& json);
};

}  // namespace nook::puzzles
