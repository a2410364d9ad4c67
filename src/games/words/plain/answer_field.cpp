#include "games/words/plain/answer_field.h"

#include "core/settings/volumes.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"

namespace nook::words {
namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kScrollSeconds = 0.3f;

}  // namespace

AnswerField::AnswerField(Check check, float font_size)
    : MarkedField(font_size), check_(std::move(check)) {
  SetName("Answer");
  SetHeight(kHeight);
  on_value_changed = [this](const std::string&) { only_offered_ = false; };
  pointer().on_press = [this](const PointerEvent&) { only_offered_ = false; };
  on_end_edit = [this](const std::string&) { OnEndEdit(); };
}

void AnswerField::Offer() {
  if (auto* view = FindAncestor<ScrollView>()) view->ScrollTo(*this, kScrollSeconds);
  if (engine().input().held() || !IsInteractable()) return;
  Focus();
  only_offered_ = true;
}

void AnswerField::ShowVerdict(bool right) {
  MarkAs(right);
  PlayFeedback(right ? "Correct" : "Wrong");
  if (!right) Shake(kShakeSeconds);
}

void AnswerField::Accept() {
  ShowVerdict(true);
  SetLocked(true);
}

void AnswerField::OnEndEdit() {
  const Input& input = engine().input();
  const bool passed_over = std::exchange(only_offered_, false) && input.held();
  if (passed_over || !IsInteractable()) return;
  check_(*this);
  if (input.focus() == nullptr && !locked()) Offer();
}

}  // namespace nook::words
