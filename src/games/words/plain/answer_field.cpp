/*
 * Joins the end of editing to a caller's check, and gives the field its verdicts, sounds and
 * focus.
 */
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
  on_end_edit = [this](const std::string&) { OnEndEdit(); };
}

void AnswerField::Offer() {
  if (auto* view = FindAncestor<ScrollView>()) view->ScrollTo(*this, kScrollSeconds);
  // The scroll above happens in either case; only the focus is withheld while a finger is down or
  // the field is disabled.
  if (engine().input().held() || !IsInteractable()) return;
  Focus();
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
  if (!IsInteractable()) return;
  check_(*this);
  // Runs after the check, which may have locked the field or moved the focus on. If it did
  // neither, the player gets the field back.
  if (engine().input().focus() == nullptr && !locked()) Offer();
}

}  // namespace nook::words
