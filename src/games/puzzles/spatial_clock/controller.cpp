/*
 * Runs the clock questions: it shows a clock, takes one answer and clears the board for the next
 * question. Depending on the level type, the options come at once or after the dial is hidden, or
 * the needles start turning later. Wrong answers and a time-out cost a life from the same counter,
 * and ClearQuestion ends the run when none is left.
 */
#include "games/puzzles/spatial_clock/controller.h"

#include "core/hud/option_row.h"
#include "games/puzzles/shared/clock_face.h"
#include "games/puzzles/shared/status.h"
#include "games/puzzles/spatial_clock/rules.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr float kClockDelay = 0.5f;
constexpr float kNeedleSeconds = 0.3f;
constexpr float kViewingSeconds = 5;
constexpr float kRotationDelay = 5;
constexpr float kVerdictSeconds = 1.2f;
constexpr float kClearSeconds = 0.8f;

constexpr OptionStyle kOptions{.columns = 2,
                               .motion = OptionStyle::Motion::kScale,
                               .shrink_seconds = 0.1f,
                               .sounds = false,
                               .reveals_right = false};

}  // namespace

SpatialClockController::SpatialClockController(ClockData level)
    : level_(std::move(level)),
      lives_(background().Add<OwnLives>()),
      card_(background().Add<ClockCard>()),
      clock_(card_.Add<ClockFace>()),
      options_(AddOptionRow(kOptions.WithRoomFor(level_.clockQuestions, &ClockQuestion::options))) {
  SetPlan({.total = Count(level_.clockQuestions),
           .instruction = level_.isShowInstruction ? level_.instructionMessage : "",
           .help = level_.isShowInstruction ? level_.helpMessage : "",
           .end_delay = 0,
           .resets_timer = false,
           .time_out_ends_run = true,
           .hint = {.outlasts_answer = true}});
}

Step SpatialClockController::CreateQuestion() {
  const ClockLevelType type = level_.clockLevelType;
  card_.SetLabel(ShowsLabel(type) ? NameOf(question().clock24Format) : "");
  options_.SetOptions(question().options, question().CorrectChoice);
  if (type == ClockLevelType::SHOW_AND_HIDE) {
    // The five seconds start before CreateClock, so they include its half-second delay, the
    // clock's entry and the setting of the needles.
    pending().After(kViewingSeconds, [this] { HideDial(); });
  } else {
    CreateOptions();
  }
  co_await CreateClock();
  card_.FlashReady();
  AcceptTaps();
  StartTimer();
  if (type == ClockLevelType::ROTATING_NEEDLES) {
    // Counted from the moment taps are accepted, so the question can be answered before the
    // needles move.
    pending().After(kRotationDelay, [this] { RotateNeedles(); });
  }
}

// Hints open together with the options, so in a show-and-hide level neither is there while the
// dial can be seen.
void SpatialClockController::CreateOptions() {
  options_.Reveal();
  hint().Allow();
}

Step SpatialClockController::CreateClock() {
  co_await Wait(kClockDelay);
  // Empty angles put both needles at twelve, from where SetClockNeedles turns them to the starting
  // time.
  clock_.Set(question().clockSprite, {});
  co_await ui::GrowIn(clock_);
  co_await SetClockNeedles();
}

Step SpatialClockController::SetClockNeedles() {
  const NeedleAngles start = StartAngles(question());
  clock_.TurnHourNeedle(start.hour, kNeedleSeconds);
  // The hour needle takes equally long, so waiting for this one covers both.
  co_await clock_.TurnMinuteNeedle(start.minute, kNeedleSeconds);
}

void SpatialClockController::HideDial() {
  clock_.SetScale(0);
  CreateOptions();
}

void SpatialClockController::RotateNeedles() {
  const NeedleAngles end = FinalAngles(question(), level_.clockLevelType);
  // Each needle has its own duration, and the linear easing keeps its speed even throughout the
  // run.
  for (const Tween& turn : {clock_.TurnHourNeedle(end.hour, HourRun(question()).seconds),
                            clock_.TurnMinuteNeedle(end.minute, MinuteRun(question()).seconds)}) {
    turn.Eased(Ease::kLinear).OwnedBy(pending());
  }
}

void SpatialClockController::CheckSelectedAnswer(int index) {
  // Taps outside an open question are ignored, so they cannot cost a life.
  if (!is_open()) return;
  const bool right = options_.Judge(index);
  SoundVerdict(right);
  if (right) return AnswerRight();
  lives_.LoseOne();
  EndQuestion(Outcome::kWrong);
}

Step SpatialClockController::ClearQuestion(Outcome /*outcome*/) {
  co_await Wait(kVerdictSeconds);
  // The plan lets the hint outlast the answer, so it has to be closed here.
  hint().Close();
  ui::ShrinkOut(clock_);
  options_.DismissInOrder();
  // Checked after the verdict has been on show, so that the player sees the last wrong answer
  // before the run ends.
  if (lives_.totalLives() == 0) DoGameOver();
  co_await Wait(kClearSeconds);
}

void SpatialClockController::OnTimerEnd() {
  options_.option(0).ShowVerdict(false);
  SoundVerdict(false);
  lives_.LoseOne();
  // Ends the run whatever lives remain, in line with `time_out_ends_run` in the plan.
  GameOver(true);
}

}  // namespace nook::puzzles
