/*
 * Plays the worked example of a clock puzzle, using the fixed time 3:40. The constructor picks
 * three captions for the game, and Play shows them in turn while the clocks and options appear and
 * a hand taps the right option. Captions, option texts and clock times are written out separately,
 * so a change to kTime or kEndTime has to be carried into CaptionsOf and OptionsOf by hand.
 */
#include "games/puzzles/clock/demo.h"

#include "core/hud/option_row.h"
#include "engine/base/strings.h"
#include "games/puzzles/shared/clock_face.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr ClockTime kTime{3, 40};
// From 3:40 to 5:00 is 1:20, the right option of the time difference example.
constexpr ClockTime kEndTime{5, 0};
/// The right one of every example.
constexpr int kSixth = 5;
constexpr OptionStyle kOptions{
    .columns = 3, .room_for = 6, .height = ui::kSmallestButton, .font_size = 40};

/// Two steps of the reasoning, and then what the hand is about to do.
Texts CaptionsOf(ClockGame game) {
  const std::string hour = "The short hand has passed 3 o'clock.";
  const std::string minutes = "The long hand on 8 means 40 minutes.";
  const std::string answer = "So the time is 03:40.";
  // Each game must end up with three captions, because Play shows 0, 1 and 2. kSimple leaves the
  // switch and takes the common return below.
  switch (game) {
    case ClockGame::kSimple:
      break;
    case ClockGame::kDial2:
      return {"The short hand has passed III: 3 o'clock.", "The long hand on VIII: 40 minutes.",
              answer};
    case ClockGame::kDial3:
      return {"Short hand past the third mark: 3 o'clock.",
              "Long hand on the eighth mark: 40 minutes.", answer};
    case ClockGame::kShowHide:
      return {hour, minutes, "The clock is gone. It showed 03:40."};
    case ClockGame::kTwelveHour:
      return {hour, minutes, "The label says PM, so it is 03:40 PM."};
    case ClockGame::kTimeDifference:
      return {"It starts at 3:40 and ends at 5:00.", "To 4:40 is one hour, then 20 minutes more.",
              "So the answer is 01:20."};
  }
  return {hour, minutes, answer};
}

// The right text stands last in each list, at index kSixth.
Texts OptionsOf(ClockGame game) {
  if (game == ClockGame::kTimeDifference) {
    return {"02:40", "05:00", "01:40", "08:40", "02:20", "01:20"};
  }
  if (game == ClockGame::kTwelveHour) {
    return {"08:15 PM", "04:40 PM", "03:40 AM", "08:20 AM", "03:20 PM", "03:40 PM"};
  }
  return {"08:15", "04:40", "03:08", "08:20", "03:20", "03:40"};
}

// Games other than kDial2 and kDial3 get the numbered dial here, as their captions speak of the
// long hand "on 8". The real questions of kShowHide and kTwelveHour draw their dial at random.
Dial DialOf(ClockGame game) {
  if (game == ClockGame::kDial2) return Dial::kRoman;
  return game == ClockGame::kDial3 ? Dial::kBare : Dial::kNumbers;
}

ClockFace& AddClock(Node& parent, Dial dial, ClockTime time) {
  auto& clock = parent.Add<ClockFace>();
  clock.Set(dial, time.Needles());
  ui::GrowIn(clock);
  return clock;
}

ClockFace& AddCaptionedClock(Node& row, ClockTime time, std::string_view caption) {
  Node& column = row.AddColumn(ui::kLip, {.width = kFill, .height = kFill});
  ClockFace& clock = AddClock(column, Dial::kNumbers, time);
  column.Add<Label>(Tr(caption), ui::OnPaper(ui::kNote));
  return clock;
}

}  // namespace

Tut_SimpleClock::Tut_SimpleClock(ClockGame game) : Demo(CaptionsOf(game)), game_(game) {}

// The first clock is returned because Play shrinks it and grows it again for kShowHide.
ClockFace& Tut_SimpleClock::AddClocks() {
  auto& card = stage().Add<ClockCard>();
  if (game_ == ClockGame::kTwelveHour) card.SetLabel(NameOf(Clock24Format::PM));
  if (game_ != ClockGame::kTimeDifference) return AddClock(card, DialOf(game_), kTime);
  Node& row = card.AddRow(ui::kGap, {.height = kFill});
  ClockFace& start = AddCaptionedClock(row, kTime, "Start time");
  AddCaptionedClock(row, kEndTime, "End time");
  return start;
}

Step Tut_SimpleClock::Play() {
  const bool hides = game_ == ClockGame::kShowHide;
  ClockFace& clock = AddClocks();
  auto& options = stage().Add<OptionRow>(kOptions);
  options.SetOptions(OptionsOf(game_), kSixth);
  // For kShowHide the options wait until the clock goes, as in the game itself. In the other games
  // they are there from the start.
  if (!hides) GrowOptions(options);
  co_await ShowText(0);
  co_await ShowText(1);
  if (hides) {
    ui::ShrinkOut(clock);
    GrowOptions(options);
  }
  co_await ShowText(2);
  co_await TapHand(options.option(kSixth));
  options.option(kSixth).SetFill(ui::kRight);
  Press(options.option(kSixth));
  if (hides) ui::GrowIn(clock);
}

}  // namespace nook::puzzles
