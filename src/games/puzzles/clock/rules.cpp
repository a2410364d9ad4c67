/*
 * Makes up clock questions from random draws. CreateNewClockQuestion picks the dial, draws what
 * the clocks show together with the text of the right answer, and then fills the options around
 * that text. Clock times come from GetRandomTime, for the question and for the wrong options
 * alike, so both lean towards the same values.
 */
#include "games/puzzles/clock/rules.h"

#include <fmt/core.h>

#include <cstdlib>

namespace nook::puzzles {
namespace {

// Has to fit the option row in ClockPuzzleBase, which makes room for six.
constexpr int kClockOptions = 6;

/// The distance between two draws; upper bounds are exclusive.
struct SkewedDraw {
  int first_end;
  int second_start;
  int second_end;

  // For hours, first is 0 to 12 and second 1 to 3, so the result runs from 0 to |12 - 1| = 11. For
  // minutes it runs from 0 to |60 - 10| = 50.
  int Draw(Random& random) const {
    const int first = random.Range(0, first_end);
    return std::abs(first - random.Range(second_start, second_end));
  }
};
constexpr SkewedDraw kHourDraw{13, 1, 4};
constexpr SkewedDraw kMinuteDraw{61, 10, 40};

Clock24Format DrawHalf(Random& random) {
  return random.Chance(0.5f) ? Clock24Format::AM : Clock24Format::PM;
}

Dial DialOf(ClockGame game, Random& random) {
  switch (game) {
    case ClockGame::kDial2:
      return Dial::kRoman;
    case ClockGame::kDial3:
      return Dial::kBare;
    case ClockGame::kShowHide:
    case ClockGame::kTwelveHour:
      return static_cast<Dial>(random.Range(0, kDialCount));
    default:
      return Dial::kNumbers;
  }
}

/// Draws what the clocks of `reading` show, and gives the text of the right option.
std::string CreateRandomTime(ClockGame game, ClockReading& reading, Random& random) {
  reading.time = GetRandomTime(random);
  if (game == ClockGame::kTwelveHour) {
    const Clock24Format half = DrawHalf(random);
    reading.label = NameOf(half);
    return reading.time.Text(half);
  }
  if (game == ClockGame::kTimeDifference) {
    reading.end_time = GetRandomTime(random);
    return TimeDifference(reading.time, reading.end_time);
  }
  return reading.time.Text();
}

// Draws again until the text differs from the right one. For kTwelveHour the half is drawn too, so
// "03:40 AM" can stand against a right "03:40 PM".
std::string CreateOptionValue(ClockGame game, const std::string& correct_time, Random& random) {
  std::string text = correct_time;
  while (text == correct_time) {
    const ClockTime time = GetRandomTime(random);
    text = game == ClockGame::kTwelveHour ? time.Text(DrawHalf(random)) : time.Text();
  }
  return text;
}

}  // namespace

ClockTime GetRandomTime(Random& random) {
  return {kHourDraw.Draw(random), kMinuteDraw.Draw(random)};
}

std::string TimeDifference(ClockTime start, ClockTime end) {
  // The difference is negative when the end is earlier on the dial than the start, and it goes to
  // FromMinutes as it is.
  const ClockTime span = ClockTime::FromMinutes(end.InMinutes() - start.InMinutes());
  return fmt::format("{:02}:{:02}", span.hour, span.minute);
}

ClockReading CreateNewClockQuestion(ClockGame game, Random& random) {
  ClockReading reading;
  reading.dial = DialOf(game, random);
  // The right text must exist before the options are filled, because each wrong one is compared
  // with it.
  const std::string correct_time = CreateRandomTime(game, reading, random);
  reading.correctChoice = random.Range(0, kClockOptions);
  for (int i = 0; i < kClockOptions; ++i) {
    reading.options.push_back(
        i == reading.correctChoice ? correct_time : CreateOptionValue(game, correct_time, random));
  }
  return reading;
}

}  // namespace nook::puzzles
