#pragma once

#include "ui/buttons.h"

namespace nook::ui {

/// One level in a list: passed, the next to play, or locked. It is named "Level" and its number.
class LevelTileUI : public Pressable {
 public:
  enum class Status { kPassed, kActive, kLocked };

  LevelTileUI();

  /// A locked tile never runs its action.
  void Show(int level, Status status, Action action);
  Status status() const { return status_; }

 private:
  Label& number_;
  Icon& mark_;
  Status status_ = Status::kLocked;
};

}  // namespace nook::ui
