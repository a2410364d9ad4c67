#pragma once

#include <string>

#include "ui/buttons.h"

namespace nook::assessment {

/// The large button of the tests that are answered with one tap. It answers when the finger lands,
/// so that the time the finger rests on it is not counted. It starts hidden.
class TapPad : public ui::Button {
 public:
  TapPad(std::string text, Action action);

  /// Hidden, it keeps its place and takes no touches.
  void SetShown(bool shown) { SetOpacity(shown ? 1 : 0); }
};

}  // namespace nook::assessment
