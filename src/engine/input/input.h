#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/input/events.h"
#include "engine/scene/node.h"

namespace nook {

/// Turns the window's events into calls of the nodes' handlers, and keeps the state that games
/// poll. It works at any time scale.
class Input {
 public:
  explicit Input(Node& root) : root_(root) {}

  /// Queues an event for the next frame.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }
  /// Delivers the queue; `now` is the frame's real time. Once a scene change has been asked for,
  /// new touches and keys are dropped.
  void Dispatch(double now);
  bool has_events() const { return !queue_.empty(); }

  /// Whether the pointer went down in this frame, is down, or came up in this frame.
  bool pressed() const { return pressed_now_; }
  bool held() const { return held_; }
  bool released() const { return released_now_; }
  Vec2 position() const { return event_.position; }
  /// When the event being handled happened, on the clock of Engine::real_time().
  double event_time() const { return event_.time; }
  Node* dragged() const { return dragged_.get(); }

  /// The topmost node that catches a touch at `position`, whether or not it is interactable.
  Node* HitTest(Vec2 position) const;
  /// The node whose back action the back key would run, if any.
  Node* BackTarget() const;

  /// Gives `node` the keys; whoever had them is told first.
  void SetFocus(Node& node, KeyTarget& target);
  void ClearFocus();
  Node* focus() const { return focus_.get(); }
  bool WantsSystemKeyboard() const {
    return FocusTakesKeys() && key_target_->WantsSystemKeyboard();
  }

  /// A letter key pressed while nothing has the focus.
  Signal<const std::string&> letter_pressed;
  /// Every press, wherever it lands.
  Signal<Vec2> touched;
  /// After each event has reached its handlers, for what follows whatever they chose.
  Signal<> delivered;

 private:
  using Slot = PointerHandlers::Handler PointerHandlers::*;

  Node* HitWithin(Node& node, Vec2 position) const;
  static Node* Topmost(Node& node, const std::function<bool(const Node&)>& matches);
  /// A field keeps the focus under a modal panel, but gets no keys until that has gone.
  bool FocusTakesKeys() const;
  void Deliver(const InputEvent& event);
  void Press();
  void Move();
  void Release(bool cancelled);
  void BeginDrag();
  void PressKey(const InputEvent& event);
  void Hover(Node* node);
  void Send(Node* node, Slot slot);

  Node& root_;
  std::vector<InputEvent> queue_;
  PointerEvent event_;
  bool pressed_now_ = false;
  bool released_now_ = false;
  bool held_ = false;
  Handle<Node> pressed_;
  Handle<Node> drag_candidate_;
  Handle<Node> dragged_;
  std::vector<Handle<Node>> hovered_;
  Handle<Node> focus_;
  KeyTarget* key_target_ = nullptr;
};

}  // namespace nook
