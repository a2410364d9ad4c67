#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace nook::hub {

/// 123456 as "123,456".
std::string GroupDigits(int number);

/// A number that rolls to each new value in about half a second.
class OverlayNumber : public Label {
 public:
  explicit OverlayNumber(TextStyle style);

  /// Shows a value at once.
  void SetStartNumber(int number);
  void setNum(int target);
  void Reset() { SetStartNumber(0); }
  int StartNumber() const { return shown_; }

 private:
  void Show(int number);

  int shown_ = 0;
  Task rolling_;
};

}  // namespace nook::hub
