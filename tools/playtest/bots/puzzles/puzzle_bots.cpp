// The bots of the brain puzzles. Most tap what the game names as right; those of the clock games
// read the needles instead, which proves that the picture and the options agree.

#include "core/hud/question_run.h"
#include "core/settings/navigation.h"
#include "engine/base/strings.h"
#include "games/puzzles/clock/rules.h"
#include "games/puzzles/puzzle_games.h"
#include "games/puzzles/shared/clock_face.h"
#include "games/puzzles/spatial_clock/rules.h"
#include "playtest/bot.h"
#include "playtest/bots/hud_steps.h"

namespace nook::playtest {
namespace {

using namespace puzzles;

// Serves both as the module to load and as the name of the bot, so the two cannot drift apart.
constexpr const char* kGridTestPath = "UI/Assisment/SPATIALPROCESSING/SpatialTicTac";
/// The five seconds before the needles run, and the longest run.
constexpr float kRotationSeconds = 15.5f;

// The result has to match an option exactly, as it is used to find what to tap. Two clocks ask for
// the difference between the first and the last, and one clock for its time, followed by a space
// and the half of the day if that is shown. At least one clock must be on screen.
std::string ReadClocks(Driver& driver) {
  const std::vector<ClockFace*> clocks = driver.FindAll<ClockFace>();
  const ClockTime time = ReadNeedles(clocks.front()->needles());
  if (clocks.size() > 1) return TimeDifference(time, ReadNeedles(clocks.back()->needles()));
  if (driver.Find("HalfOfDay") == nullptr) return time.Text();
  return time.Text() + " " + driver.TextOf("HalfOfDay");
}

void AnswerByTheClock(Driver& driver, float watching_seconds) {
  while (AwaitQuestion(driver)) {
    driver.Checkpoint("play");
    // Needles that still move would give a wrong time, so they are read only after this wait.
    driver.Wait(watching_seconds);
    driver.TapWhenReady(ReadClocks(driver));
  }
  // Proves the readings: a misread clock costs the full score.
  ExpectFullScore(driver);
}

void SolveClockPuzzle(Driver& driver) {
  PassInstruction(driver);
  AnswerByTheClock(driver, 0);
}

void SolveSpatialClock(Driver& driver) {
  PassInstruction(driver);
  // The help text is read only once a question is open. The question stays unanswered, so the loop
  // in AnswerByTheClock() begins with this same one.
  AwaitQuestion(driver);
  // Decided once, and then applied to all questions of the run.
  const bool rotates = Contains(driver.TextOf("HelpText"), "turn");
  AnswerByTheClock(driver, rotates ? kRotationSeconds : 0);
}

// The level and the module are stored before the scene is loaded, so that they are in place when
// it starts.
void OpenGridTest(Driver& driver, int level) {
  driver.store().SetInt("SpatialGridLevel", level);
  Navigation::SetLoadModuleName(kGridTestPath);
  Navigation::SetLoadSceneName(kAssessmentScene);
  driver.Load(kAssessmentScene);
}

int CountGridTests(Driver& driver) {
  return SpatialGridTest().count_levels(driver.engine().assets()).totalLevel;
}

void SolvePictureMemory(Driver& driver) {
  PassInstruction(driver);
  // The picture comes between the instruction and the questions, so it needs a wait and a
  // checkpoint of its own. AnswerRightly() then waits until it has given way to the first
  // question.
  driver.Await("Picture");
  driver.Checkpoint("picture");
  AnswerRightly(driver);
  ExpectFullScore(driver);
}

const Bot kMath({.name = "MATH PUZZLES", .solve = SolveQuestionRun});
const Bot kShapes({.name = "SHAPE PUZZLES", .solve = SolveQuestionRun});
const Bot kClocks({.name = "CLOCK PUZZLES", .solve = SolveClockPuzzle});
const Bot kTicTok({.name = "TIC-TOK PUZZLES", .solve = SolveQuestionRun});
const Bot kAttention({.name = "ATTENTION", .solve = SolveQuestionRun});
const Bot kAnalogies({.name = "ANALOGIES", .solve = SolveQuestionRun});
const Bot kPictureMemory({.name = "PICTURE MEMORY", .solve = SolvePictureMemory});
const Bot kSpatialClock({.name = "SPATIAL CLOCK", .solve = SolveSpatialClock});
const Bot kSpatialGrid({.name = "SPATIAL GRID", .solve = SolveQuestionRun});

const Bot kAnalogyTest({.name = "UI/Assisment/ReasoningAndCalculation/ReasoningAnalogy",
                        .solve = SolveQuestionRun});
// The test shares its solver with the game of the same kind, so both must keep the node names that
// the solver looks for.
const Bot kClockTest({.name = "UI/Assisment/SPATIALPROCESSING/SpatialClock",
                      .solve = SolveSpatialClock});
// Unlike the others here, this one brings its own way to count and open levels, as the test takes
// its level from the store.
const Bot kGridTest({.name = kGridTestPath,
                     .solve = SolveQuestionRun,
                     .count_levels = CountGridTests,
                     .open = OpenGridTest});

}  // namespace
}  // namespace nook::playtest
