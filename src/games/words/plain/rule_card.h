#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nook::words {

/// Keeps a level's instruction in sight, at the foot of the room that a typed puzzle leaves for a
/// keyboard. It gives way when the board needs that room.
class RuleCard : public Node {
 public:
  /// An empty line parts the paragraphs of `instruction`.
  RuleCard(const std::string& picture, const std::string& instruction);

 private:
  void ArrangeChildren() override;

  Node& card_;
};

}  // namespace nook::words
