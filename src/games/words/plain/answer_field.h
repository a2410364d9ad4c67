#pragma once

#include <functional>
#include <string>

#include "core/kits/marked_field.h"

namespace nook::words {

/// A field that shows capitals and hands its text to a check at the end of editing. A player who
/// works with the keyboard keeps the focus after Enter, to try again.
class AnswerField : public MarkedField {
 public:
  using Check = std::function<void(AnswerField&)>;
  static constexpr float kHeight = 120;

  explicit AnswerField(Check check, float font_size = kDefaultStyle.size);

  /// Takes the focus, unless a finger is on its way elsewhere. If the player then leaves it
  /// without typing, that is no answer.
  void Offer();
  /// Green with a tick, or red with a cross and a shake.
  void ShowVerdict(bool right);
  /// Shows it as right, and takes no more input.
  void Accept();

 private:
  void OnEndEdit();

  Check check_;
};

}  // namespace nook::words
