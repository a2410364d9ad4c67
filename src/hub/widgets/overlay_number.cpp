/*
 * Rolls a number to its target in equal steps, one each frame, and shows it with grouped digits.
 * shown_ is both the value on screen and the start of the next roll. A new target in mid-roll
 * therefore goes on from there, once the old roll is killed.
 */
#include "hub/widgets/overlay_number.h"

#include <cstdint>

#include "engine/base/lists.h"

namespace nook::hub {
namespace {

constexpr double kFramesPerRoll = 30;
constexpr int kDigitsPerGroup = 3;

}  // namespace

std::string GroupDigits(int number) {
  std::string text = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // Works from the right: 1234567 gets its commas at 4 and then at 1. The minus sign is no digit,
  // so -123456 stops before 1 and becomes -123,456.
  for (int at = Count(text) - kDigitsPerGroup; at > first_digit; at -= kDigitsPerGroup) {
    text.insert(at, ",");
  }
  return text;
}

OverlayNumber::OverlayNumber(TextStyle style) : Label("0", style.OneLine()) {}

void OverlayNumber::SetStartNumber(int number) {
  rolling_.Kill();
  Show(number);
}

void OverlayNumber::setNum(int target) {
  rolling_.Kill();
  if (target == shown_) return;
  const double distance = static_cast<double>(target) - shown_;
  const auto rounded_up = static_cast<int64_t>(std::ceil(distance / kFramesPerRoll));
  // From 0 to 100 the step is 4, from 100 to 0 it is -3. A fall of less than 30 rounds up to 0,
  // which would never arrive, so it goes by -1.
  const int64_t step = rounded_up == 0 ? -1 : rounded_up;
  rolling_ = EachFrame([this, target, step](float) {
    const int64_t next = shown_ + step;
    const bool arrived = step > 0 ? next >= target : next <= target;
    if (arrived) return SetStartNumber(target);
    Show(static_cast<int>(next));
  });
}

void OverlayNumber::Show(int number) {
  shown_ = number;
  SetText(GroupDigits(number));
}

}  // namespace nook::hub
