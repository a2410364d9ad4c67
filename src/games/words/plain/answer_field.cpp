#include "games/words/plain/answer_field.h"

#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "ui/buttons.h"

namespace nook::words {
namespace {

constexpr int kLongestAnswer = 60;
constexpr float kMarkSize = 52;
// The mark sits on the corner, clear of the text.
constexpr Insets kMarkMargin{0, -14, -10, 0};
constexpr float kShakeSeconds = 0.3f;
constexpr float kScrollSeconds = 0.3f;

}  // namespace

AnswerField::AnswerField(Check check, float font_size)
    : InputField(kDefaultStyle.WithSize(font_size).OneLine()),
      check_(std::move(check)),
      mark_(Add<ui::Mark>({.align = Align::kTopRight, .margin = kMarkMargin, .overlay = true},
                          kMarkSize)) {
  SetName("Answer");
  SetHeight(kHeight);
  SetUpperCase(true);
  SetCharacterLimit(kLongestAnswer);
  mark_.SetOutline(ui::kPaper, 4);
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
  StaticDatas::TweenColor(*this, right ? ui::kRight : ui::kWrong);
  PlayFeedback(right ? "Correct" : "Wrong");
  mark_.Show(right);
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
