/*
 * Runs random input through the places in AllPlaces, in visits that share one driver per trial. A
 * visit arrives with varied saves and clock, lets a bot lead for a while, then alternates bursts
 * of monkey events with changes to the device. It ends by walking home and checking the log. What
 * one visit stores can carry over into the next, unless Arrive reinstalls. Counts go to the shared
 * tally, which the trials add to as they run.
 */
#include "soak/rampage.h"

#include <array>

#include "core/settings/static_datas.h"
#include "engine/base/lists.h"
#include "engine/frame.h"
#include "engine/graphics/canvas.h"
#include "playtest/monkey.h"
#include "soak/places.h"
#include "soak/way_out.h"

namespace nook::soak {
namespace {

using playtest::Temper;
using playtest::VideoOutcome;

constexpr int kEventsInAll = 2'000'000;
constexpr int kRounds = 5;
constexpr int kEventsInBrief = 300;
constexpr int kEventsInBurst = 25;
constexpr int kMostBurstsInVisit = 60;
constexpr int kLongestPartialLead = 1500;
constexpr int kLongestAbsenceSeconds = 3 * DateTime::kSecondsPerDay;

// Repeated entries are weights: 0 comes up in two picks of six, and in the next list kEarned in
// two of four.
constexpr std::array kBalances = {0, 0, 1, 3, 40, 5000};
constexpr std::array kVideoOutcomes = {VideoOutcome::kEarned, VideoOutcome::kEarned,
                                       VideoOutcome::kClosed, VideoOutcome::kFailed};
constexpr Vec2 kWindowSizes[] = {{540, 960}, {540, 1200}, {270, 480}, {1280, 720}, {333, 2000}};

// A service of the engine, so that it keeps its glyphs between frames and goes with the fonts.
struct SoakCanvas {
  explicit SoakCanvas(Engine& engine) : canvas(engine.fonts()) {}
  Canvas canvas;
};

// What may differ when the player comes back.
void VaryPlayer(Driver& driver, Random& random) {
  Engine& engine = driver.engine();
  StaticDatas::SetHintsInfo(random.Pick(kBalances));
  StaticDatas::SetLivesInfo(random.Pick(kBalances));
  StaticDatas::SetSpinsInfo(random.Pick(kBalances));
  // From 18 hours back to three days ahead, so the clock may also have been turned back.
  const int absence = random.Range(-kLongestAbsenceSeconds / 4, kLongestAbsenceSeconds);
  driver.SetClock(engine.calendar().Now().AddSeconds(absence));
}

// What may happen at any moment.
void VaryDevice(Driver& driver, Random& random) {
  driver.SetVideo(random.Pick(kVideoOutcomes));
  if (random.Chance(0.03f)) driver.engine().SetWindowSize(random.Pick(kWindowSizes));
  if (random.Chance(0.03f)) driver.engine().EnterBackground();
}

void Arrive(Driver& driver, Random& random, const Place& place) {
  if (place.kind == Place::Kind::kTour || random.Chance(0.08f)) {
    Reinstall(driver);
  } else if (random.Chance(0.08f)) {
    driver.Quit();
  }
  // A tour starts from an empty folder, with no balances or clock set beforehand.
  if (place.kind != Place::Kind::kTour) VaryPlayer(driver, random);
  place.Enter(driver, random.Range(0, place.levels));
  // Four equally likely leads: none, a short one below about 375 frames, one below about 1500, and
  // all the way to the end.
  const int leads[] = {0, random.Range(0, kLongestPartialLead / 4),
                       random.Range(0, kLongestPartialLead), kToTheEnd};
  if (place.Lead(driver, random.Pick(leads))) ++Tally::Shared().wins;
}

// Gives the number of events that it took, which is at least one burst.
int Visit(Driver& driver, Random& random, const Place& place, int most_events) {
  Arrive(driver, random, place);
  const bool in_menu = driver.scene() == kMainMenuScene || place.kind != Place::Kind::kGame;
  const Temper temper = in_menu && random.Chance(0.5f) ? Temper::kRoaming : Temper::kStaying;
  // Bounds one visit, so that a trial with many events is split over several arrivals.
  most_events = std::min(most_events, kEventsInBurst * random.Range(1, kMostBurstsInVisit));
  // The first frame of a launch is dear, so some visits draw often and the others never.
  const float drawn_share = random.Chance(0.25f) ? 0.6f : 0;
  int events = 0;
  do {
    if (random.Chance(drawn_share)) Draw(driver);
    VaryDevice(driver, random);
    playtest::RunMonkey(driver, kEventsInBurst, random, temper);
    // Bursts are whole, so with 10 events left a visit still makes 25. Rampage then goes below
    // zero and stops.
    events += kEventsInBurst;
  } while (events < most_events && (in_menu || driver.scene() != kMainMenuScene));
  WalkHome(driver, random);
  if (!driver.log().Problems().empty()) driver.Fail("the program logged a problem");
  // Each visit answers only for its own lines.
  driver.log().Clear();
  return events;
}

void Rampage(Driver& driver, Random& random, const Place& place, int events) {
  while (events > 0) {
    const int made = Visit(driver, random, place, events);
    events -= made;
    Tally::Shared().events += made;
    ++Tally::Shared().visits;
  }
}

}  // namespace

std::vector<Trial> MonkeyTrials(const Options& options) {
  const std::vector<Place> places = AllPlaces();
  // The total is shared out over rounds and places: 40 places would give 2,000,000 / 200 + 1 =
  // 10,001 events for each trial.
  const int events = options.brief ? kEventsInBrief : kEventsInAll / (kRounds * Count(places)) + 1;
  std::vector<Trial> trials;
  for (int round = 1; round <= (options.brief ? 1 : kRounds); ++round) {
    for (const Place& place : places) {
      trials.push_back({fmt::format("monkey {} in {}", round, place.name),
                        [place, events](Driver& driver, Random& random) {
                          Rampage(driver, random, place, events);
                        }});
    }
  }
  return trials;
}

void Draw(Driver& driver) {
  DrawFrame(driver.engine(), driver.engine().Service<SoakCanvas>().canvas);
  ++Tally::Shared().frames_drawn;
}

}  // namespace nook::soak
