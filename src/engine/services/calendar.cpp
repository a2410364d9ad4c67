/*
 * Represents a moment as one count of seconds since the start of year 1, so comparing and shifting
 * are plain arithmetic, and the fields are worked out from the count when asked for. Parsing
 * checks the shape of the text, builds the moment and compares its printed form with the text.
 * Calendar reads the system clock until Set gives it a virtual start, after which only Advance
 * moves it.
 */
#include "engine/services/calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace nook {
namespace {

namespace chrono = std::chrono;

// Day 0 of the count, which makes a DateTime of 0 seconds the earliest one.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CivilDate(int64_t seconds) {
  return kFirstDay + chrono::days(seconds / DateTime::kSecondsPerDay);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// In `shape`, 0 stands for any digit and T also for a blank.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape, [](char c, char wanted) {
    return c == wanted || (wanted == '0' && IsDigit(c)) || (wanted == 'T' && c == ' ');
  });
}

std::string_view WithoutFractionAndZone(std::string_view text) {
  // The Z must go first, because only digits may follow the point: "10:00:00.25Z" becomes
  // "10:00:00". Any other ending stays, and the shape check then refuses it.
  if (text.ends_with('Z')) text.remove_suffix(1);
  const size_t point = text.find('.');
  const bool has_fraction =
      point != std::string_view::npos && std::ranges::all_of(text.substr(point + 1), IsDigit);
  return has_fraction ? text.substr(0, point) : text;
}

// `split` is localtime_r or gmtime_r, and decides the zone of the result.
DateTime SystemTime(std::tm* (*split)(const std::time_t*, std::tm*)) {
  constexpr int kFirstYear = 1900;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  split(&now, &parts);
  // A tm counts years from 1900 and months from 0, so 127 and 0 mean January 2027.
  return {kFirstYear + parts.tm_year,
          parts.tm_mon + 1,
          parts.tm_mday,
          parts.tm_hour,
          parts.tm_min,
          parts.tm_sec};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // A day past the end of its month runs on into the next: 2027-02-30 becomes 2027-03-02.
  const chrono::sys_days date = chrono::year(year) / month / day;
  // For 0001-01-02T00:01:05 this is 1 * 86400 + 60 + 5 = 86465.
  seconds_ = (date - kFirstDay).count() * kSecondsPerDay + hour * kSecondsPerHour +
             minute * kSecondsPerMinute + second;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::string full(WithoutFractionAndZone(text));
  if (HasShape(full, "0000-00-00")) full += "T00:00:00";
  if (!HasShape(full, "0000-00-00T00:00:00")) return std::nullopt;
  // ToString prints a T, so a blank would make the comparison below fail.
  std::ranges::replace(full, ' ', 'T');
  // stoi stops at the first character that is not a digit, so from position 5 of
  // "2027-01-31T10:00:00" it reads 1. The shape check has made sure that a digit is there.
  const auto number = [&full](size_t at) { return std::stoi(full.substr(at)); };
  const DateTime parsed(number(0), number(5), number(8), number(11), number(14), number(17));
  // A field out of its range spills into the next one, and so prints differently.
  if (parsed < DateTime() || parsed.ToString() != full) return std::nullopt;
  return parsed;
}

std::string DateTime::ToString() const {
  return fmt::format("{}T{:02}:{:02}:{:02}", ToDateString(), hour(), minute(), second());
}

std::string DateTime::ToDateString() const {
  return fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

int DateTime::year() const { return static_cast<int>(CivilDate(seconds_).year()); }

int DateTime::month() const {
  return static_cast<int>(static_cast<unsigned>(CivilDate(seconds_).month()));
}

int DateTime::day() const {
  return static_cast<int>(static_cast<unsigned>(CivilDate(seconds_).day()));
}

int DateTime::hour() const { return static_cast<int>(seconds_ % kSecondsPerDay / kSecondsPerHour); }

int DateTime::minute() const {
  return static_cast<int>(seconds_ % kSecondsPerHour / kSecondsPerMinute);
}

int DateTime::second() const { return static_cast<int>(seconds_ % kSecondsPerMinute); }

DateTime DateTime::Date() const { return AddSeconds(-(seconds_ % kSecondsPerDay)); }

DateTime DateTime::AddSeconds(int64_t seconds) const {
  DateTime moved;
  // A step back past the earliest moment stops there, which keeps the count from going negative.
  moved.seconds_ = std::max<int64_t>(0, seconds_ + seconds);
  return moved;
}

DateTime DateTime::AddDays(int days) const { return AddSeconds(days * kSecondsPerDay); }

int64_t DateTime::SecondsSince(DateTime earlier) const { return seconds_ - earlier.seconds_; }

int DateTime::DaysSince(DateTime earlier) const {
  // Both ends are moved to midnight first, so the difference is a whole number of days and the
  // division loses nothing, even when negative.
  return static_cast<int>(Date().SecondsSince(earlier.Date()) / kSecondsPerDay);
}

DateTime Calendar::Now() const {
  if (!virtual_start_) return SystemTime(localtime_r);
  // Fractions add up in elapsed_ and are cut off only here: after two steps of 0.75 the clock
  // shows 1 second more.
  return virtual_start_->AddSeconds(static_cast<int64_t>(elapsed_));
}

DateTime Calendar::UtcNow() const {
  // With an offset of 3600, a local 10:00 is 09:00 in UTC.
  return virtual_start_ ? Now().AddSeconds(-utc_offset_seconds_) : SystemTime(gmtime_r);
}

void Calendar::Set(DateTime local, int utc_offset_seconds) {
  virtual_start_ = local;
  // Also discards what Advance added while the real clock was in use.
  elapsed_ = 0;
  utc_offset_seconds_ = utc_offset_seconds;
}

void Calendar::Advance(double seconds) { elapsed_ += seconds; }

}  // namespace nook
