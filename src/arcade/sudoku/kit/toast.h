#pragma once

#include <deque>

#include "ui/toast.h"

namespace nook::arcade::sudoku {

/// A toast whose messages wait their turn.
class ToastSuduKo : public ui::Toast {
 public:
  static constexpr float kUsualSeconds = 1.5f;

  void ShowMessage(std::string msg, float time = kUsualSeconds);

 private:
  struct AToast {
    std::string msg;
    float time = 0;
  };

  Step ShowQueued();

  std::deque<AToast> queue_;
  Task showing_;
};

}  // namespace nook::arcade::sudoku
