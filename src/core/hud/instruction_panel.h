#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nook {

/// The page before a HUD game's run: its rules, a demo if it has one, and the button "Start".
class InstructionPanel : public Node {
 public:
  explicit InstructionPanel(Action on_start);

  void Show(const std::string& message, const ScreenFactory& demo);
  /// At once, and with it the demo.
  void Hide();

 private:
  Action on_start_;
};

}  // namespace nook
