/*
 * Runs the clock puzzles on one shared question loop. The base constructor loads the level record
 * and hands the run its plan. Each question then draws a fresh reading, lets the derived class
 * animate its clocks through CreateClock, and after that reveals the options and opens for
 * answers. The derived classes take dial, times and label from reading_, so it has to be filled
 * before CreateClock starts. Clearing removes the options first and the clocks last.
 */
#include "games/puzzles/clock/controller.h"

#include "core/hud/option_row.h"
#include "games/puzzles/clock/demo.h"
#include "games/puzzles/shared/clock_face.h"
#include "games/puzzles/shared/stored_level.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

/// The beat of a clock question: between the old clock, the new one and the options.
constexpr float kPauseSeconds = 0.5f;
constexpr float kOptionsSeconds = 0.9f;
constexpr float kViewingSeconds = 5;
constexpr TextStyle kHiddenClockText{.size = 320, .color = ui::Tile::kGiven};
constexpr float kPairClockSide = 448;

}  // namespace

ClockPuzzleBase::ClockPuzzleBase(ClockGame game, std::string help)
    : current_game_no_(game),
      card_(background().Add<ClockCard>()),
      options_(AddOptionRow({.columns = 2,
                             .room_for = 6,
                             .motion = OptionStyle::Motion::kScale,
                             .sounds = game != ClockGame::kTimeDifference})) {
  const auto data = Load<ClockPuzzleDataBase>(kClockFile);
  // The enum value is the index, which holds because ClockPuzzleDataBase::FromJson insists on one
  // record for each ClockGame.
  const ClockGameInstruction& record = data.clockGameInstuctionsList[static_cast<int>(game)];
  // The demo factory captures the game by value, so it does not depend on the locals of this
  // constructor. The timer is left to CreateQuestion, which resets it itself.
  SetPlan({.total = data.totalQuestion,
           .instruction = record.isInstructionOn ? record.instructionMessage : "",
           .demo = [game] { return std::make_unique<Tut_SimpleClock>(game); },
           .start_delay = kPauseSeconds,
           .help = std::move(help),
           .question_delay = game == ClockGame::kShowHide ? 0 : kPauseSeconds,
           .end_delay = 0,
           .resets_timer = false,
           .hint = {.shown_once = true}});
}

void ClockPuzzleBase::EnableInteraction(bool enabled) { options_.SetInteractable(enabled); }

// The timer restarts after CreateClock has ended, so the time spent watching the clock appear is
// not counted. Open comes last, once the options have had time to arrive.
Step ClockPuzzleBase::CreateQuestion() {
  reading_ = CreateNewClockQuestion(current_game_no_, engine().random());
  options_.SetOptions(reading_.options, reading_.correctChoice);
  co_await CreateClock();
  ResetTimer();
  options_.Reveal();
  co_await Wait(kOptionsSeconds + kQuestionShowTime);
  card_.FlashReady();
  PlaySound("Ready");
  Open();
}

Step ClockPuzzleBase::ClearQuestion(Outcome outcome) {
  if (outcome == Outcome::kRight) co_await Wait(kQuestionHideTime);
  co_await options_.Clear();
  HideClock();
}

ClockData_SimpleController::ClockData_SimpleController(ClockGame game, std::string help)
    : ClockPuzzleBase(game, std::move(help)), clock_(card().Add<ClockFace>()) {}

// The label is empty except for kTwelveHour, and setting it each time also replaces that of the
// question before.
Step ClockData_SimpleController::CreateClock() {
  card().SetLabel(reading().label);
  co_await Wait(kPauseSeconds);
  clock_.Set(reading().dial, reading().time.Needles());
  co_await ui::GrowIn(clock_);
  co_await Wait(kPauseSeconds);
}

void ClockData_SimpleController::HideClock() { ui::ShrinkOut(clock_); }

ClockData_Show_Hide_4Controller::ClockData_Show_Hide_4Controller()
    : ClockData_SimpleController(ClockGame::kShowHide, "Remember the time.") {
  // Behind the clock, so that the card is not blank once that has gone.
  card().Add<Label>({.align = Align::kCentre, .overlay = true}, "?", kHiddenClockText).SendToBack();
}

// The growth is not awaited, so it runs inside the viewing time: after the first 0.5 s the clock
// has 5 - 0.5 = 4.5 s before it shrinks.
Step ClockData_Show_Hide_4Controller::CreateClock() {
  co_await Wait(kPauseSeconds);
  clock().Set(reading().dial, reading().time.Needles());
  ui::GrowIn(clock());
  co_await Wait(kViewingSeconds - kPauseSeconds);
  HideClock();
}

void ClockData_Show_Hide_4Controller::CheckSelectedAnswer(int index) {
  // Asked before the base class handles the tap. A tap while the question is closed must not bring
  // the clock back.
  if (is_open()) ui::GrowIn(clock());
  ClockPuzzleBase::CheckSelectedAnswer(index);
}

ClockData_TimeDifference::ClockData_TimeDifference()
    : ClockPuzzleBase(ClockGame::kTimeDifference, ""),
      title_(card().Add<Label>({.margin = {0, ui::kGap, 0, 0}},
                               Tr("How much time passes from start to end?"),
                               ui::OnPaper(ui::kQuestion))),
      clocks_(card().AddRow(ui::kGap, {.height = kFill})),
      start_(AddCaptionedClock("Start time")),
      end_(AddCaptionedClock("End time")) {
  title_.SetOpacity(0);
}

// Runs while start_ and end_ are being initialised and uses clocks_ and captions_, so both must
// stay declared before them in the class.
ClockFace& ClockData_TimeDifference::AddCaptionedClock(std::string_view caption) {
  Node& column = clocks_.AddColumn(ui::kGap);
  auto& clock = column.Add<ClockFace>({.width = kPairClockSide, .height = kPairClockSide});
  captions_.push_back(&column.Add<Label>(Tr(caption), ui::OnPaper(ui::kButtonText)));
  captions_.back()->SetOpacity(0);
  return clock;
}

Step ClockData_TimeDifference::CreateClock() {
  title_.FadeTo(1, kPauseSeconds);
  co_await Wait(kPauseSeconds);
  start_.Set(reading().dial, reading().time.Needles());
  end_.Set(reading().dial, reading().end_time.Needles());
  // Only the second growth is awaited, so both clocks grow side by side.
  ui::GrowIn(start_);
  co_await ui::GrowIn(end_);
  for (Node* caption : captions_) caption->FadeTo(1, kPauseSeconds);
  co_await Wait(kPauseSeconds);
}

void ClockData_TimeDifference::HideClock() {
  ui::ShrinkOut(start_);
  ui::ShrinkOut(end_);
  // Opacity drops at once, so that the next CreateClock can fade title and captions in from
  // nothing.
  title_.SetOpacity(0);
  for (Node* caption : captions_) caption->SetOpacity(0);
}

}  // namespace nook::puzzles
