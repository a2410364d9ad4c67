#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nook::words {

/// Keeps a level's instruction in sight, at the foot of the room that a typed puzzle leaves for a
/// keyboard. It gives way when the board needs that room; what is left over shows the game's
/// picture, faintly.
class RuleCard : public Node {
 public:
  /// An empty line parts the paragraphs of `instruction`.
  RuleCard(const std::string& picture, const std::string& instruction);

 private:
  void ArrangeChildren() override;

  Node& watermark_;
  Node& card_;
};

}  // namespace nook::words
