#pragma once

#include <string>

#include "assessment/frame/answer_gate.h"
#include "engine/widgets/input_field.h"

namespace nook::assessment {

/// A number field over a keypad, which takes one answer each time it is opened. An empty text, or
/// in a signed field one that is no number, is ignored and leaves it open. It starts transparent.
/// Enter and the loss of the focus submit too, so its screen keeps the focus under a touch.
class AnswerField : public Node {
 public:
  explicit AnswerField(FieldKind kind);

  /// Empties the field, gives it the focus and fades in; the answer is timed from the fade's end.
  void Open(int character_limit, Ease ease);
  bool is_open() const { return gate_.is_open(); }

  /// The answer that closed it, as typed.
  const std::string& answer() const { return field_.text(); }
  float response_time() const { return response_time_; }

 private:
  void AddKeypad();
  void AddCharacterKey(Node& row, char character);
  void OnAnswerSubmit();

  FieldKind kind_;
  InputField& field_;
  AnswerGate gate_;
  float response_time_ = 0;
};

}  // namespace nook::assessment
