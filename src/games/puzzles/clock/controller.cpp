#include "games/puzzles/clock/controller.h"

#include "core/hud/demo.h"
#include "core/hud/option_row.h"
#include "games/puzzles/shared/clock_face.h"
#include "games/puzzles/shared/stored_level.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

/// The beat of a clock question: between the old clock, the new one and the options.
constexpr float kPauseSeconds = 0.5f;
constexpr float kOptionsSeconds = 0.9f;
constexpr float kViewingSeconds = 5;
constexpr float kPairClockSide = 448;

/// Shows how the two hands are read.
class Tut_SimpleClock : public Demo {
 public:
  Tut_SimpleClock()
      : Demo({"The short hand has passed 3 o'clock.", "The long hand on 8 means 40 minutes.",
              "So the time is 03:40."}) {}

 protected:
  Step Play() override {
    constexpr int kSixth = 5;
    constexpr ClockTime kTime{3, 40};
    auto& clock = stage().Add<ClockFace>();
    clock.Set(Dial::kNumbers, kTime.Needles());
    ui::GrowIn(clock);
    auto& options = stage().Add<OptionRow>(OptionStyle{.columns = 3,
                                                       .room_for = 6,
                                                       .height = ui::kSmallestButton,
                                                       .sounds = false,
                                                       .font_size = 40});
    options.SetOptions({"08:15", "04:40", "03:08", "08:20", "03:20", kTime.Text()}, kSixth);
    options.Reveal();
    co_await ShowText(0);
    co_await ShowText(1);
    co_await TapHand(options.option(kSixth));
    options.Judge(kSixth);
    co_await ShowText(2);
  }
};

ClockFace& AddCaptionedClock(Node& row, std::string_view caption) {
  Node& column = row.AddColumn(ui::kGap);
  auto& clock = column.Add<ClockFace>({.width = kPairClockSide, .height = kPairClockSide});
  column.Add<Label>(Tr(caption), ui::OnPaper(ui::kButtonText));
  return clock;
}

}  // namespace

ClockPuzzleBase::ClockPuzzleBase(ClockGame game, std::string help)
    : game_(game),
      card_(background().Add<ClockCard>()),
      options_(AddOptionRow({.columns = 2,
                             .room_for = 6,
                             .motion = OptionStyle::Motion::kScale,
                             .sounds = game != ClockGame::kTimeDifference})) {
  const auto data = Load<ClockPuzzleDataBase>(kClockFile);
  const ClockGameInstruction& record = data.clockGameInstuctionsList[static_cast<int>(game)];
  SetPlan({.total = data.totalQuestion,
           .instruction = record.isInstructionOn ? record.instructionMessage : "",
           // The demo reads one clock, which is not what the time difference asks.
           .demo = game == ClockGame::kTimeDifference ? nullptr : FactoryOf<Tut_SimpleClock>(),
           .start_delay = kPauseSeconds,
           .help = std::move(help),
           .end_delay = 0,
           .hint = {.shown_once = true}});
}

Step ClockPuzzleBase::CreateQuestion() {
  reading_ = MakeClockReading(game_, engine().random());
  options_.SetOptions(reading_.options, reading_.correctChoice);
  co_await CreateClock();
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

Step ClockData_SimpleController::CreateClock() {
  co_await Wait(kPauseSeconds);
  card().SetLabel(reading().label);
  co_await Wait(kPauseSeconds);
  clock_.Set(reading().dial, reading().time.Needles());
  co_await ui::GrowIn(clock_);
  co_await Wait(kPauseSeconds);
}

void ClockData_SimpleController::HideClock() { ui::ShrinkOut(clock_); }

ClockData_Show_Hide_4Controller::ClockData_Show_Hide_4Controller()
    : ClockData_SimpleController(ClockGame::kShowHide, "Remember the time.") {}

Step ClockData_Show_Hide_4Controller::CreateClock() {
  co_await Wait(kPauseSeconds);
  clock().Set(reading().dial, reading().time.Needles());
  ui::GrowIn(clock());
  co_await Wait(kViewingSeconds - kPauseSeconds);
  HideClock();
}

void ClockData_Show_Hide_4Controller::CheckSelectedAnswer(int index) {
  if (is_open()) ui::GrowIn(clock());
  ClockPuzzleBase::CheckSelectedAnswer(index);
}

ClockData_TimeDifference::ClockData_TimeDifference()
    : ClockPuzzleBase(ClockGame::kTimeDifference, "How much time passes from start to end?"),
      clocks_(card().AddRow(ui::kGap, {.height = kFill})),
      start_(AddCaptionedClock(clocks_, "Start time")),
      end_(AddCaptionedClock(clocks_, "End time")) {}

Step ClockData_TimeDifference::CreateClock() {
  co_await Wait(2 * kPauseSeconds);
  start_.Set(reading().dial, reading().time.Needles());
  end_.Set(reading().dial, reading().end_time.Needles());
  ui::GrowIn(start_);
  co_await ui::GrowIn(end_);
  co_await Wait(kPauseSeconds);
}

void ClockData_TimeDifference::HideClock() {
  ui::ShrinkOut(start_);
  ui::ShrinkOut(end_);
}

}  // namespace nook::puzzles
