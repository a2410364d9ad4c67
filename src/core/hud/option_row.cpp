/*
 * Lays out answer buttons in a grid and staggers their entrance and exit by one interval per
 * option. SetOptions() creates them invisible, Reveal() brings them in, and a tap passes the
 * option's index to the callback given at construction. Judge() and ShowHint() rely on the stored
 * correct index, so options must be set before either is called.
 */
#include "core/hud/option_row.h"

#include "core/hud/question_run.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "ui/answer_motion.h"
#include "ui/motion.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

OptionRow::OptionRow(OptionStyle style, std::function<void(int)> on_choice)
    : style_(style), on_choice_(std::move(on_choice)) {
  SetName("Options");
  // Rounds up to whole rows: 5 options in 2 columns give (5 + 1) / 2 = 3 rows. The last row has no
  // gap below it, so one gap is taken off.
  const int rows = (style.room_for + style.columns - 1) / style.columns;
  SetMinHeight(static_cast<float>(rows) * (style.height + ui::kGap) - ui::kGap);
}

void OptionRow::SetOptions(const std::vector<std::string>& texts, int correct_choice) {
  if (grid_ != nullptr) grid_->Destroy();
  grid_ = &Add({.width = kFill}, Layout::Grid(style_.columns, ui::kGap, {0, style_.height}));
  options_.clear();
  correct_choice_ = correct_choice;
  for (int i = 0; i < Count(texts); ++i) {
    auto& button = grid_->Add<ui::OptionButton>({.name = fmt::format("Option{}", i)}, texts[i],
                                                [this, i] { Call(on_choice_, i); });
    button.SetHeight(style_.height);
    button.label().SetFontSize(style_.font_size);
    button.SetOpacity(0);
    options_.push_back(&button);
  }
}

void OptionRow::Reveal() {
  float delay = 0;
  for (ui::OptionButton* button : options_) {
    const bool fades = style_.motion == OptionStyle::Motion::kFade;
    // An option that scales in must be opaque from the start, since SetOptions() left it at
    // opacity 0 and nothing else raises it.
    if (!fades) button->SetOpacity(1);
    const Tween entrance = fades ? button->FadeTo(1, kFadeSeconds).Delay(delay)
                                 : ui::GrowIn(*button, delay, style_.grow_seconds);
    if (style_.sounds) entrance.OnStart([] { PlaySound("OptionAppear"); });
    delay += style_.interval;
  }
}

void OptionRow::Dismiss() {
  // With 4 options at 0.15 seconds this starts at 0.75, so the first option leaves at 0.6 and the
  // last at 0.15.
  float delay = StaggerSeconds();
  for (ui::OptionButton* button : options_) {
    delay -= style_.interval;
    SendOff(*button, delay);
  }
}

void OptionRow::DismissInOrder() {
  float delay = 0;
  // Emptying the members first lets SetOptions() add a new grid while the old one is still
  // leaving. Needs options to have been set since the last call, as the old grid is used
  // unchecked.
  for (ui::OptionButton* button : std::exchange(options_, {})) {
    button->SetName("LeavingOption");
    SendOff(*button, delay);
    delay += style_.interval;
  }
  Node* const leaving = std::exchange(grid_, nullptr);
  leaving->SetInteractable(false);
  leaving->After(delay + style_.shrink_seconds, [leaving] { leaving->Destroy(); });
}

Step OptionRow::Clear() {
  Dismiss();
  // Dismiss() keeps the list, so the count still holds: 4 options at 0.15 seconds wait 0.75 + 0.3
  // = 1.05 seconds.
  co_await Wait(StaggerSeconds() + kNextQuestionTime);
}

void OptionRow::SendOff(Node& option, float delay) const {
  if (style_.motion == OptionStyle::Motion::kFade) {
    option.FadeTo(0, kFadeSeconds).Delay(delay);
  } else {
    ui::ShrinkAnswer(option, delay, style_.shrink_seconds);
  }
}

float OptionRow::StaggerSeconds() const {
  return static_cast<float>(Count(options_) + 1) * style_.interval;
}

bool OptionRow::Judge(int index) {
  const bool right = index == correct_choice_;
  option(index).ShowVerdict(right);
  if (!right && style_.reveals_right) option(correct_choice_).ShowVerdict(true);
  return right;
}

Step OptionRow::ShowHint() {
  option(correct_choice_).Show(ui::Verdict::kHint);
  co_await Wait(ui::kSwellSeconds);
}

ui::OptionButton* OptionRow::right_option() const {
  return IsIndex(options_, correct_choice_) ? options_[correct_choice_] : nullptr;
}

}  // namespace nook
