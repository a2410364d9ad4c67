/*
 * Converts between minutes, dial times, text and needle angles.
 */
#include "games/puzzles/shared/clock_time.h"

#include <fmt/core.h>

namespace nook::puzzles {

ClockTime ClockTime::FromMinutes(int minutes) {
  // The second modulo brings negative remainders into range: -30 becomes 690, which is 11:30.
  const int on_dial = (minutes % kMinutesOnDial + kMinutesOnDial) % kMinutesOnDial;
  return {on_dial / kMinutesInHour, on_dial % kMinutesInHour};
}

std::string ClockTime::Text() const {
  return fmt::format("{:02}:{:02}", hour == 0 ? kHoursOnDial : hour, minute);
}

std::string ClockTime::Text(Clock24Format half) const { return Text() + " " + NameOf(half); }

NeedleAngles ClockTime::Needles() const {
  // The hour needle moves with the minutes too: 07:30 is 450 minutes, which gives 225 degrees.
  return {static_cast<float>(InMinutes()) * kDegreesPerHour / kMinutesInHour,
          static_cast<float>(minute) * kDegreesPerMinute};
}

std::string NameOf(Clock24Format half) { return half == Clock24Format::AM ? "AM" : "PM"; }

}  // namespace nook::puzzles
