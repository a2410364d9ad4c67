#pragma once

#include <string>

namespace nook::puzzles {

inline constexpr int kHoursOnDial = 12;
inline constexpr int kMinutesInHour = 60;
inline constexpr int kMinutesOnDial = kHoursOnDial * kMinutesInHour;
inline constexpr float kDegreesPerHour = 30;
inline constexpr float kDegreesPerMinute = 6;

/// The dial designs, from the easiest to read to the hardest.
enum class Dial { kNumbers, kRoman, kBare };
inline constexpr int kDialCount = 3;

enum class Clock24Format { AM, PM };

/// Where the needles point, in degrees clockwise from twelve.
struct NeedleAngles {
  float hour = 0;
  float minute = 0;
};

/// A time on a twelve-hour dial.
struct ClockTime {
  /// From 0 to 11.
  int hour = 0;
  int minute = 0;

  /// Any number of minutes after or before twelve o'clock.
  static ClockTime FromMinutes(int minutes);
  int InMinutes() const { return hour * kMinutesInHour + minute; }
  /// As "07:05"; hour 0 is written 12.
  std::string Text() const;
  /// As "07:05 PM".
  std::string Text(Clock24Format half) const;
  NeedleAngles Needles() const;
};

std::string NameOf(Clock24Format half);

}  // namespace nook::puzzles
