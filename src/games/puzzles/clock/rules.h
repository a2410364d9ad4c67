#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "games/puzzles/clock/level.h"
#include "games/puzzles/shared/clock_time.h"

namespace nook::puzzles {

/// A question of any of the six clock puzzles.
struct ClockReading {
  Dial dial = Dial::kNumbers;
  ClockTime time;
  /// What the second clock shows, where the difference is asked.
  ClockTime end_time;
  /// "AM" or "PM" where the answer carries it, else empty.
  std::string label;
  std::vector<std::string> options;
  int correctChoice = 0;
};

/// Hours and minutes lean towards small values, and minutes never pass 50.
ClockTime GetRandomTime(Random& random);

/// The time from `start` forward to `end`, as "01:20".
std::string TimeDifference(ClockTime start, ClockTime end);

ClockReading CreateNewClockQuestion(ClockGame game, Random& random);

}  // namespace nook::puzzles
