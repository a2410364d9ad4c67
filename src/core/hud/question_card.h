#pragma once

#include <string>

#include "ui/surfaces.h"

namespace nook {

/// The paper that a question is written on. It takes the room that the options leave.
class QuestionCard : public ui::Card {
 public:
  /// Larger than other questions, since it has a card to itself; a long one shrinks to fit.
  static constexpr TextStyle kText = ui::kQuestion.WithSize(76);

  explicit QuestionCard(TextStyle style = kText);

  /// Fades the text in.
  Step Show(std::string text);
  /// Fades it out and leaves the card blank for a moment.
  Step Hide();

  Label& label() const { return label_; }

 private:
  Label& label_;
};

}  // namespace nook
