#pragma once

#include "games/puzzles/spatial_clock/level.h"

namespace nook::puzzles {

/// An even run of a needle, in whole steps.
struct NeedleRun {
  float degrees = 0;
  float seconds = 0;
};

inline constexpr float kHourStepDegrees = 12;
/// The rotating hour needle makes `targetHour` + `hour` steps and these.
inline constexpr float kExtraHourSteps = 7;

NeedleAngles StartAngles(const ClockQuestion& question);
NeedleRun HourRun(const ClockQuestion& question);
NeedleRun MinuteRun(const ClockQuestion& question);

/// Where the needles stand when the player should read them.
NeedleAngles FinalAngles(const ClockQuestion& question, ClockLevelType type);

/// The time that a careful reader takes from the needles.
ClockTime ReadNeedles(NeedleAngles needles);

/// Whether "AM" or "PM" stands beside the clock.
bool ShowsLabel(ClockLevelType type);

}  // namespace nook::puzzles
