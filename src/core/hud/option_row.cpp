#include "core/hud/option_row.h"

#include "core/hud/question_run.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "ui/motion.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kHintSeconds = 1;

}  // namespace

OptionRow::OptionRow(OptionStyle style, std::function<void(int)> on_choice)
    : Node(Layout::Grid(style.columns, ui::kGap, {0, style.height})),
      style_(style),
      on_choice_(std::move(on_choice)) {
  SetName("Options");
  const int rows = (style.room_for + style.columns - 1) / style.columns;
  SetMinHeight(static_cast<float>(rows) * (style.height + ui::kGap) - ui::kGap);
}

void OptionRow::SetOptions(const std::vector<std::string>& texts, int correct_choice) {
  DestroyChildren();
  options_.clear();
  correct_choice_ = correct_choice;
  for (int i = 0; i < Count(texts); ++i) {
    auto& button = Add<ui::OptionButton>({.name = fmt::format("Option{}", i)}, texts[i],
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
    if (!fades) button->SetOpacity(1);
    const Tween entrance = fades ? button->FadeTo(1, kFadeSeconds).Delay(delay)
                                 : ui::GrowIn(*button, delay, kScaleSeconds);
    if (style_.sounds) entrance.OnStart([] { PlaySound("OptionAppear"); });
    delay += style_.interval;
  }
}

void OptionRow::Dismiss() { DismissEvery(style_.interval); }

Step OptionRow::Clear() {
  Dismiss();
  co_await Wait(StaggerSeconds() + kNextQuestionTime);
}

void OptionRow::DismissWithin(float seconds) {
  DismissEvery(std::max(0.0f, seconds - kScaleSeconds) / static_cast<float>(Count(options_)));
}

void OptionRow::DismissEvery(float interval) {
  float delay = static_cast<float>(Count(options_) + 1) * interval;
  for (ui::OptionButton* button : options_) {
    delay -= interval;
    if (style_.motion == OptionStyle::Motion::kFade) {
      button->FadeTo(0, kFadeSeconds).Delay(delay);
    } else {
      ui::ShrinkOut(*button, delay, kScaleSeconds);
    }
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
  co_await Wait(kHintSeconds);
}

ui::OptionButton* OptionRow::right_option() const {
  return IsIndex(options_, correct_choice_) ? options_[correct_choice_] : nullptr;
}

}  // namespace nook
