#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"

namespace nook {

class Node;

enum class Key { kNone, kEnter, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kBack, kLetter };

/// What a window, or the playtest driver, hands to the engine. A mouse counts as a finger.
struct InputEvent {
  enum class Type { kPress, kMove, kRelease, kCancel, kWheel, kKey, kText };
  Type type = Type::kMove;
  /// In canvas units from the top left.
  Vec2 position{};
  Key key = Key::kNone;
  /// kText: what was typed. Key::kLetter: the key's small letter.
  std::string text{};
  /// kWheel: notches, positive away from the player.
  float wheel = 0;
  /// How many seconds before the frame that handles it the event happened.
  float age = 0;
};

/// What a node's pointer handlers are told.
struct PointerEvent {
  /// In canvas units; Node::ToLocal gives it in a node's own.
  Vec2 position{};
  /// The movement since the last event.
  Vec2 delta{};
  Vec2 press_position{};
  /// When it happened, on the clock of Engine::real_time().
  double time = 0;
  /// The node being dragged, if any.
  Node* dragged = nullptr;
  float wheel = 0;
};

/// The handlers of one node. An event goes to the topmost node under the pointer that has any, or
/// to its nearest ancestor that handles that kind.
struct PointerHandlers {
  using Handler = std::function<void(const PointerEvent&)>;

  Handler on_press;
  /// Goes to the pressed node, wherever the finger lifts, or when an ancestor's drag takes over.
  Handler on_release;
  /// A press and a release on the same node with no drag between them.
  Handler on_click;
  /// While the pointer is held. Ancestors are entered and left too.
  Handler on_enter;
  Handler on_exit;
  Handler on_begin_drag;
  Handler on_drag;
  /// Goes to the node under the dragged one, before that one's on_end_drag.
  Handler on_drop;
  Handler on_end_drag;
  Handler on_wheel;

  /// How far the finger must move before a drag begins.
  float drag_threshold = 20;
  /// Whether the node is carried about, and so lets hits through while it is dragged.
  bool carried = true;

  bool presses() const { return on_press || on_release || on_click; }
  bool drags() const { return on_begin_drag || on_drag || on_end_drag; }
};

/// Takes the keys and the typed text while its node has the focus.
class KeyTarget {
 public:
  virtual void OnKey(Key key) = 0;
  virtual void OnText(const std::string& text) = 0;
  /// Not called when the node is destroyed.
  virtual void OnFocusLost() = 0;
  /// False for a field that is fed by keys on the screen.
  virtual bool WantsSystemKeyboard() const { return true; }

 protected:
  ~KeyTarget() = default;
};

}  // namespace nook
