#pragma once

#include <functional>

#include "ui/dialog.h"

namespace nook {

/// The verdict on one question, with "Restart" and, after a right answer, "Next".
class QuestionCompletedController : public ui::Dialog {
 public:
  /// Opens it. Restart hands `action` the index before `question_index`, and Next that index.
  void Init(bool correct, int question_index, std::function<void(int)> action);
};

}  // namespace nook
