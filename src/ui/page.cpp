/*
 * Lays out the frame of a screen: the column with its margins, the pill with an icon and a number,
 * and the bar with a way out and a title. The pill passes its number through ShortNumber both when
 * it is built and when it changes, while value() keeps the exact one.
 */
#include "ui/page.h"

#include "engine/engine.h"
#include "ui/motion.h"

namespace nook::ui {
namespace {

// Keeps a hoard from pushing the title out of the bar.
std::string ShortNumber(int value) {
  // Widened first, because the absolute value of the lowest int does not fit in an int. Division
  // drops the rest: 99,999 is written out, 123,999 becomes 123k and 10,500,000 becomes 10M.
  const int64_t size = std::abs(int64_t{value});
  if (size >= 10'000'000) return fmt::format("{}M", value / 1'000'000);
  if (size >= 100'000) return fmt::format("{}k", value / 1000);
  return std::to_string(value);
}

}  // namespace

Page::Page(float gap) : Node(Layout::Column(gap, {kMargin, kMargin, kMargin, 40})) {
  SetSize(kFill, kFill);
  SetLayout(layout().Justified(Justify::kStart));
}

CounterPill::CounterPill(std::string icon, Color icon_color, int value)
    : pill_(Add<Box>({.height = kSmallestButton}, kShade, kRound, Layout::Row(12, {22, 0, 30, 0}))),
      icon_(pill_.Add<Icon>(std::move(icon), 54, icon_color)),
      label_(pill_.Add<Label>(ShortNumber(value), kBody.WithSize(44).OneLine())),
      value_(value) {}

void CounterPill::SetValue(int value) {
  if (std::exchange(value_, value) == value) return;
  label_.SetText(ShortNumber(value));
  if (IsVisible()) Pulse(icon_, 1.3f).Unscaled();
}

void CounterPill::SetAction(Action action) {
  // The plus is added only while there are no handlers yet, so that a later call does not add a
  // second one.
  if (handlers() == nullptr) {
    pill_.SetLayout(Layout::Row(10, {20, 0, 16, 0}));
    pill_.Add<Icon>("add_circle", 42, kSoftWhite);
  }
  OnTap([action = std::move(action)] {
    PlaySound(kTapSound);
    Call(action);
  });
}

TopBar::TopBar(Action way_out, std::string title, std::string icon)
    : Node(Layout::Row(kGap)),
      way_out_(Add<IconButton>({.name = "Back"}, std::move(icon), way_out)),
      title_(Add<Label>({.name = "Title", .width = kFill, .height = kIconButtonSize},
                        std::move(title), Left(kButtonText))),
      right_(AddRow(18)) {
  SetHeight(kIconButtonSize);
  // Has to come before the next line, which moves the action away.
  way_out_.SetActive(way_out != nullptr);
  way_out_.OnBack(std::move(way_out));
}

}  // namespace nook::ui
