/*
 * Works out where the needles start, how far and how long they turn, and what time they then show.
 * FinalAngles adds the two runs to StartAngles for ROTATING_NEEDLES alone, and ReadNeedles turns
 * such angles back into a time.
 */
#include "games/puzzles/spatial_clock/rules.h"

#include <algorithm>
#include <cmath>

namespace nook::puzzles {
namespace {

constexpr float kHourStepSeconds = 0.1f;
constexpr float kMinuteStepSeconds = 0.15f;

NeedleRun Steps(float count, float degrees_each, float seconds_each) {
  // A part step is dropped, and a negative count gives no run at all.
  const float steps = std::max(0.0f, std::floor(count));
  return {steps * degrees_each, steps * seconds_each};
}

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

NeedleAngles StartAngles(const ClockQuestion& question) {
  return {question.hour * kDegreesPerHour + question.needleRotOffset,
          question.minutes * kDegreesPerMinute};
}

NeedleRun HourRun(const ClockQuestion& question) {
  return Steps(question.targetHour + question.hour + kExtraHourSteps, kHourStepDegrees,
               kHourStepSeconds);
}

// Runs on to the full hour and then to the target: from 15 to 30 minutes is 60 - 15 + 30 = 75
// steps, or 11.25 seconds.
NeedleRun MinuteRun(const ClockQuestion& question) {
  return Steps(kMinutesInHour - question.minutes + question.targetMinutes, kDegreesPerMinute,
               kMinuteStepSeconds);
}

NeedleAngles FinalAngles(const ClockQuestion& question, ClockLevelType type) {
  NeedleAngles angles = StartAngles(question);
  if (type == ClockLevelType::ROTATING_NEEDLES) {
    angles.hour += HourRun(question).degrees;
    angles.minute += MinuteRun(question).degrees;
  }
  return angles;
}

ClockTime ReadNeedles(NeedleAngles needles) {
  const int minute = Rounded(needles.minute / kDegreesPerMinute) % kMinutesInHour;
  // Takes off the minutes' share of the hour needle first: 3.5 hours at minute 30 gives 3, not 4.
  const int hour =
      Rounded(needles.hour / kDegreesPerHour - static_cast<float>(minute) / kMinutesInHour);
  return ClockTime::FromMinutes(hour * kMinutesInHour + minute);
}

bool ShowsLabel(ClockLevelType type) {
  return type == ClockLevelType::SIMPLE_24HR || type == ClockLevelType::ROTATING_NEEDLES;
}

}  // namespace nook::puzzles
