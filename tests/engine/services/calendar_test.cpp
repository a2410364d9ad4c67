/*
 * Checks that date texts are parsed strictly and that a calendar set by hand advances correctly
 * over midnight and the turn of the year.
 */
#include "engine/services/calendar.h"

#include <gtest/gtest.h>

namespace nook {
namespace {

TEST(DateTimeTest, ReadsWhatExistsAndNothingElse) {
  EXPECT_EQ(DateTime::Parse("2028-02-29T23:59:58.1234567"), DateTime(2028, 2, 29, 23, 59, 58));
  EXPECT_EQ(DateTime::Parse("2027-01-31 10:00:00Z"), DateTime(2027, 1, 31, 10));
  EXPECT_EQ(DateTime::Parse("2027-01-31"), DateTime(2027, 1, 31));
  EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
  for (const char* text : {"", "soon", "2027-02-29", "2027-13-01", "0000-01-01", "2027-1-1",
                           "2027-01-31T24:00:00", "2027-01-31T10:00:00+01:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(CalendarTest, VirtualTimeCrossesMidnightInItsOwnZone) {
  Calendar calendar;
  const DateTime start(2026, 12, 31, 23, 59, 59);
  calendar.Set(start, 3600);
  // Eight quarters of a second make two, so local time reaches 00:00:01 while UTC, an hour behind,
  // is still on the old date.
  for (int step = 0; step < 8; ++step) calendar.Advance(0.25);
  EXPECT_EQ(calendar.Now().ToString(), "2027-01-01T00:00:01");
  EXPECT_EQ(calendar.UtcNow().ToDateString(), "2026-12-31");
  EXPECT_EQ(calendar.Now().SecondsSince(start), 2);
  // Days are counted by date and not by 24 hours: two seconds across midnight make one day.
  EXPECT_EQ(calendar.Now().DaysSince(start), 1);
  EXPECT_EQ(start.DaysSince(start.AddDays(60)), -60);
}

}  // namespace
}  // namespace nook
