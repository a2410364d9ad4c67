// The levels of the spatial clock, and its assessment test.

#include <cmath>

#include "engine/base/lists.h"
#include "games/puzzles/spatial_clock/rules.h"
#include "makers/maker.h"
#include "makers/puzzles/options.h"

namespace nook::makers {
namespace {

using namespace puzzles;

constexpr int kLevelQuestions = 5;
// Misreadings uses this both to slip the long hand by a numeral and to read one hand as the other.
constexpr int kMinutesPerNumeral = 5;
constexpr float kFullTurn = 360;
/// The hour needle moves in coarse steps; times that it would miss by more are not asked.
constexpr float kLargestMiss = 2;
/// Leaves half of the question's time for answering.
constexpr float kLongestRun = 10;

struct Stage {
  Dial dial;
  /// The times asked are multiples of so many minutes.
  int precision;
  int options;
};
// Each `precision` is a divisor in DrawTime, so it must not be 0. The order is from coarse to
// fine, and the test level picks its stages by index.
constexpr Stage kStages[]{{Dial::kNumbers, 15, 4}, {Dial::kRoman, 5, 6}, {Dial::kBare, 1, 6}};

struct Kind {
  ClockLevelType type;
  std::string_view instruction;
  std::string_view help;
};
// The test level takes the first entry, so the plain clock has to stay in front.
constexpr Kind kKinds[]{
    {ClockLevelType::SIMPLE,
     "Tap the time that the clock shows. The short hand gives the hour, the long hand the minutes.",
     "What time is it?"},
    {ClockLevelType::SIMPLE_24HR,
     "Tap the time that the clock shows, with the same AM or PM as the label beside it.",
     "What time is it? Mind the AM or PM."},
    {ClockLevelType::SHOW_AND_HIDE,
     "The clock vanishes after a few seconds. Remember its time, then tap it.",
     "Remember the time."},
    {ClockLevelType::ROTATING_NEEDLES,
     "After five seconds the hands begin to turn. Wait until both have stopped, then tap the time "
     "that they show.",
     "Wait for the hands to turn and stop."},
};

// The draw counts steps of `precision`, not minutes, so the product is a multiple of it: with 15,
// a draw of 10 gives 150 minutes, which is 2:30.
ClockTime DrawTime(int precision, Random& random) {
  return ClockTime::FromMinutes(precision * random.Range(0, kMinutesOnDial / precision));
}

ClockQuestion Showing(ClockTime time) {
  ClockQuestion question;
  question.hour = static_cast<float>(time.hour);
  question.minutes = static_cast<float>(time.minute);
  // What the hour needle has moved on from its full hour. At 3:30 it stands at 105 degrees, 15
  // past the 90 of the numeral 3.
  question.needleRotOffset = time.Needles().hour - question.hour * kDegreesPerHour;
  return question;
}

/// A question whose needles start somewhere else and come to rest at `time`.
ClockQuestion RotatingTo(ClockTime time, Random& random) {
  // Draws starting times until one can reach `time` within the limits checked below.
  while (true) {
    ClockQuestion question = Showing(DrawTime(1, random));
    // The clockwise way of the hour needle. std::fmod keeps the sign of its first argument, so the
    // full turn is added first: from 350 to 20 degrees gives 30, not -330.
    const float way =
        std::fmod(time.Needles().hour - StartAngles(question).hour + kFullTurn, kFullTurn);
    const float steps = std::round(way / kHourStepDegrees);
    // Stored without the starting hour and the extra steps: 7 steps from hour 2 become 5 -
    // kExtraHourSteps.
    question.targetHour = steps - question.hour - kExtraHourSteps;
    question.targetMinutes = static_cast<float>(time.minute);
    // Both targets must be set by now, because MinuteRun gets the whole question. Turns of two
    // steps or fewer are refused, as are starts from which whole steps end more than kLargestMiss
    // from the true angle.
    if (steps > 2 && std::abs(steps * kHourStepDegrees - way) <= kLargestMiss &&
        MinuteRun(question).seconds <= kLongestRun) {
      return question;
    }
  }
}

/// The usual misreadings: the wrong hour, the wrong numeral, the needles mixed up, the dial
/// mirrored.
std::vector<ClockTime> Misreadings(ClockTime time, int precision, Random& random) {
  // For 2:30 at precision 15, with both offsets positive, the shuffled five are 3:30, 2:45, 3:45,
  // 6:10 with the needles mixed up, and -150 minutes, which is 9:30 on a mirrored dial.
  const int minutes = time.InMinutes();
  const int hour_off = random.Chance(0.5f) ? kMinutesInHour : -kMinutesInHour;
  // At least one numeral, since a slip of one minute at precision 1 could hardly be told from the
  // right time. At 15 the slip is 15, so the wrong time is as round as the right one.
  const int minutes_off = std::max(precision, kMinutesPerNumeral) * (random.Chance(0.5f) ? 1 : -1);
  std::vector<ClockTime> times = random.Shuffled(
      std::vector<ClockTime>{ClockTime::FromMinutes(minutes + hour_off),
                             ClockTime::FromMinutes(minutes + minutes_off),
                             ClockTime::FromMinutes(minutes + hour_off + minutes_off),
                             {time.minute / kMinutesPerNumeral, time.hour * kMinutesPerNumeral},
                             ClockTime::FromMinutes(-minutes)});
  // The opposite slips stay behind the shuffled five, in fixed order; for the 2:30 above they are
  // 1:30 and 2:15.
  times.push_back(ClockTime::FromMinutes(minutes - hour_off));
  times.push_back(ClockTime::FromMinutes(minutes - minutes_off));
  return times;
}

ClockQuestion Ask(ClockLevelType type, const Stage& stage, ClockTime time, Random& random) {
  ClockQuestion question =
      type == ClockLevelType::ROTATING_NEEDLES ? RotatingTo(time, random) : Showing(time);
  question.clockSprite = stage.dial;
  // Drawn for every type, but the options carry it only where ShowsLabel says so.
  question.clock24Format = random.Chance(0.5f) ? Clock24Format::AM : Clock24Format::PM;
  const auto text = [&](ClockTime shown) {
    return ShowsLabel(type) ? shown.Text(question.clock24Format) : shown.Text();
  };

  std::vector<std::string> wrong;
  // The right time with the other label leads the wrong answers, so that the label has to be read.
  // The misreadings after it all carry the question's own label.
  if (type == ClockLevelType::SIMPLE_24HR) {
    const bool is_morning = question.clock24Format == Clock24Format::AM;
    wrong.push_back(time.Text(is_morning ? Clock24Format::PM : Clock24Format::AM));
  }
  for (const ClockTime misread : Misreadings(time, stage.precision, random)) {
    wrong.push_back(text(misread));
  }
  const WrittenQuestion written = WithOptions("", text(time), wrong, random, stage.options);
  question.options = written.options;
  question.CorrectChoice = written.correctChoice;
  return question;
}

/// One question for each of `stages`, each at another hour.
ClockData MakeLevel(const Kind& kind, const std::vector<Stage>& stages, Random& random) {
  ClockData level{
      true,
      kind.type,
      fmt::format("{} Three wrong answers or one time-out end the run.", kind.instruction),
      std::string(kind.help),
      {}};
  std::vector<int> hours;
  for (const Stage& stage : stages) {
    // Redraws until the hour is new, so `stages` must not hold more entries than the dial has
    // hours, or this never ends. The longest list here has ten.
    ClockTime time = DrawTime(stage.precision, random);
    while (Has(hours, time.hour)) time = DrawTime(stage.precision, random);
    hours.push_back(time.hour);
    level.clockQuestions.push_back(Ask(kind.type, stage, time, random));
  }
  return level;
}

void MakeSpatialClock(Workshop& shop) {
  ClockDataContainer game;
  // All kinds of one stage come before the next stage, which makes twelve levels.
  for (const Stage& stage : kStages) {
    for (const Kind& kind : kKinds) {
      game.ticTacDatas.push_back(
          MakeLevel(kind, std::vector(kLevelQuestions, stage), shop.random()));
    }
  }
  shop.WriteJson(kSpatialClockFile, game);

  // One level of ten questions that climbs through the stages: three easy, four middle, three
  // hard.
  std::vector<Stage> rising;
  for (const int stage : {0, 0, 0, 1, 1, 1, 1, 2, 2, 2}) rising.push_back(kStages[stage]);
  shop.WriteJson(kSpatialClockTestFile,
                 ClockDataContainer{{MakeLevel(kKinds[0], rising, shop.random())}});
}

const Maker kMaker("spatial_clock", MakeSpatialClock);

}  // namespace
}  // namespace nook::makers
