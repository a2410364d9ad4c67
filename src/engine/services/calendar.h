#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nook {

/// A date and a time of day, to the second, in no particular zone. The default value is the
/// earliest one, 0001-01-01T00:00:00.
class DateTime {
 public:
  static constexpr int64_t kSecondsPerMinute = 60;
  static constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
  static constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Reads "2027-01-31" or "2027-01-31T10:00:00" (also with a blank for the T). A fraction of a
  /// second and a closing Z are dropped. Anything else, or a day that does not exist, is empty.
  static std::optional<DateTime> Parse(std::string_view text);

  std::string ToString() const;      // "2027-01-31T10:00:00"
  std::string ToDateString() const;  // "2027-01-31"

  int year() const;
  int month() const;  // from 1
  int day() const;    // from 1
  int hour() const;
  int minute() const;
  int second() const;

  /// Midnight at the start of this day.
  DateTime Date() const;
  DateTime AddSeconds(int64_t seconds) const;
  DateTime AddDays(int days) const;

  /// Both are negative when `earlier` is in fact later. Days are midnights passed, so 23:59 and
  /// 00:01 are one day apart.
  int64_t SecondsSince(DateTime earlier) const;
  int DaysSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t seconds_ = 0;
};

/// The device's date and time, which tests and tools can replace.
class Calendar {
 public:
  DateTime Now() const;
  DateTime UtcNow() const;

  /// From here on the time is `local` plus whatever Advance adds, in a zone that far ahead of UTC.
  void Set(DateTime local, int utc_offset_seconds = 0);
  /// Does nothing while the calendar follows the real clock.
  void Advance(double seconds);

 private:
  std::optional<DateTime> virtual_start_;
  double elapsed_ = 0;
  int utc_offset_seconds_ = 0;
};

}  // namespace nook
