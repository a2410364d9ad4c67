#pragma once

#include <vector>

#include "core/kits/marked_field.h"

namespace nook::words_timed {

/// A box for one typed answer, in capitals.
class AnswerField : public MarkedField {
 public:
  static constexpr float kHeight = 128;

  /// It is named "Field 0", "Field 1" and so on.
  explicit AnswerField(int number);

  /// Its text without the blanks round it: a phone's keyboard adds one to a word that it completes.
  std::string answer() const;
  /// Colours and marks it, and takes no more input.
  void Close(bool right);
};

/// After Enter, moves on to the first open and empty field. After a touch elsewhere it does
/// nothing, since the player has chosen where to go.
void FocusNextEmpty(const std::vector<AnswerField*>& fields);

}  // namespace nook::words_timed
