#pragma once

#include <string>

#include "ui/surfaces.h"

namespace nook {

/// The paper that a question is written on. It takes the room that the options leave.
class QuestionCard : public ui::Card {
 public:
  explicit QuestionCard(TextStyle style = ui::kQuestion);

  /// Fades the text in.
  Step Show(std::string text);
  /// Fades it out and leaves the card blank for a moment.
  Step Hide();

  Label& label() const { return label_; }

 private:
  Label& label_;
};

}  // namespace nook
