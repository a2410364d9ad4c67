#include "engine/input/input.h"

#include "engine/base/lists.h"
#include "engine/engine.h"

namespace nook {
namespace {

template <class Test>
Node* Nearest(Node* node, Test handles) {
  while (node != nullptr && !(node->handlers() != nullptr && handles(*node->handlers()))) {
    node = node->parent();
  }
  return node;
}

Node* NearestPressable(Node* node) {
  return Nearest(node, [](const PointerHandlers& handlers) { return handlers.presses(); });
}

// Whether the event only carries on or ends a touch that has begun.
bool FollowsATouch(const InputEvent& event) {
  using enum InputEvent::Type;
  return event.type == kMove || event.type == kRelease || event.type == kCancel;
}

}  // namespace

void Input::Dispatch(double now) {
  pressed_now_ = false;
  released_now_ = false;
  if (focus_ && !focus_->active_in_tree()) ClearFocus();
  for (const InputEvent& event : std::exchange(queue_, {})) {
    // A slow frame can hold both taps of a double tap; a scene that is leaving takes no more.
    if (root_.engine().scenes().changing() && !FollowsATouch(event)) continue;
    event_.time = now - event.age;
    Deliver(event);
    delivered.Emit();
  }
}

void Input::Deliver(const InputEvent& event) {
  using enum InputEvent::Type;
  if (event.type == kKey) return PressKey(event);
  if (event.type == kText) {
    if (FocusTakesKeys()) key_target_->OnText(event.text);
    return;
  }
  if (event.type == kCancel || event.type == kPress) Release(true);
  if (event.type == kCancel) return;

  event_.delta = event.position - event_.position;
  event_.position = event.position;
  event_.wheel = event.wheel;
  if (event.type == kPress) {
    Press();
  } else if (event.type == kWheel) {
    const auto scrolls = [](const PointerHandlers& handlers) { return bool{handlers.on_wheel}; };
    Send(Nearest(HitTest(event.position), scrolls), &PointerHandlers::on_wheel);
  } else {
    if (held_ && event_.delta != Vec2{}) Move();
    if (event.type == kRelease) Release(false);
  }
}

void Input::Press() {
  held_ = true;
  pressed_now_ = true;
  event_.delta = {};
  event_.press_position = event_.position;
  const Handle<Node> hit = HitTest(event_.position);
  // A control is pressed only if it was live where the finger landed. What the touch does on its
  // way, such as the end of an edit that wakes a Check button, must not make it a tap on that.
  Node* const landed = NearestPressable(hit.get());
  const Handle<Node> live = landed != nullptr && landed->IsInteractable() ? landed : nullptr;
  touched.Emit(event_.position);

  // The field's end of editing comes first, and may change what lies under the finger.
  // A click beside the canvas, as one that only raises the window, hands in no answer.
  bool keeps_focus = !root_.WorldRect().Contains(event_.position);
  for (const Node* node = hit.get(); node != nullptr; node = node->parent_) {
    keeps_focus = keeps_focus || node->keeps_focus_ || focus_ == node;
  }
  if (!keeps_focus) ClearFocus();

  pressed_ = live && live->IsInteractable() ? live : nullptr;
  drag_candidate_ =
      Nearest(hit.get(), [](const PointerHandlers& handlers) { return handlers.drags(); });
  Send(pressed_.get(), &PointerHandlers::on_press);
  Hover(hit.get());
}

void Input::Move() {
  if (drag_candidate_ && Distance(event_.position, event_.press_position) >=
                             drag_candidate_->handlers()->drag_threshold) {
    BeginDrag();
  }
  Send(dragged_.get(), &PointerHandlers::on_drag);
  Hover(HitTest(event_.position));
}

void Input::BeginDrag() {
  const Handle<Node> node = std::exchange(drag_candidate_, {});
  if (!node->IsInteractable() || !node->active_in_tree()) return;
  if (pressed_ != node.get()) Send(std::exchange(pressed_, {}).get(), &PointerHandlers::on_release);
  dragged_ = node;
  Send(node.get(), &PointerHandlers::on_begin_drag);
}

void Input::Release(bool cancelled) {
  if (!std::exchange(held_, false)) return;
  released_now_ = true;
  const Handle<Node> hit = cancelled ? nullptr : HitTest(event_.position);
  const Handle<Node> pressed = std::exchange(pressed_, {});
  Send(pressed.get(), &PointerHandlers::on_release);
  if (dragged_) {
    const auto takes_drops = [](const PointerHandlers& handlers) { return bool{handlers.on_drop}; };
    Send(Nearest(hit.get(), takes_drops), &PointerHandlers::on_drop);
    Send(dragged_.get(), &PointerHandlers::on_end_drag);
  } else if (pressed == NearestPressable(hit.get())) {
    Send(pressed.get(), &PointerHandlers::on_click);
  }
  dragged_ = {};
  drag_candidate_ = {};
  Hover(nullptr);
}

void Input::Hover(Node* node) {
  std::vector<Handle<Node>> now;
  for (; node != nullptr; node = node->parent_) {
    if (node->handlers() != nullptr) now.emplace_back(node);
  }
  const std::vector<Handle<Node>> before = std::exchange(hovered_, now);
  for (const Handle<Node>& left : before) {
    if (!Has(now, left.get())) Send(left.get(), &PointerHandlers::on_exit);
  }
  for (const Handle<Node>& entered : now) {
    if (!Has(before, entered.get())) Send(entered.get(), &PointerHandlers::on_enter);
  }
}

void Input::Send(Node* node, Slot slot) {
  if (node == nullptr || node->destroyed()) return;
  // What has begun is always told that it has ended.
  const bool closing =
      slot == &PointerHandlers::on_release || slot == &PointerHandlers::on_end_drag;
  if (!closing && !(node->active_in_tree() && node->IsInteractable())) return;
  event_.dragged = dragged_.get();
  Call(node->handlers()->*slot, PointerEvent(event_));
}

void Input::PressKey(const InputEvent& event) {
  if (event.key == Key::kBack) {
    if (Node* target = BackTarget()) Call(target->on_back_);
  } else if (!FocusTakesKeys()) {
    if (event.key == Key::kLetter && !focus_) letter_pressed.Emit(event.text);
  } else if (event.key != Key::kLetter) {
    key_target_->OnKey(event.key);
  } else if (!key_target_->WantsSystemKeyboard()) {
    // The system sends such a field no text, but a real keyboard should still work.
    key_target_->OnText(event.text);
  }
}

bool Input::FocusTakesKeys() const {
  if (!focus_ || !focus_->IsInteractable()) return false;
  const Node* top =
      Topmost(root_, [this](const Node& node) { return node.modal_ || focus_ == &node; });
  return top == nullptr || focus_->IsWithin(*top);
}

Node* Input::HitTest(Vec2 position) const {
  root_.UpdateLayout();
  return HitWithin(root_, position);
}

Node* Input::HitWithin(Node& node, Vec2 position) const {
  if (!node.shows() || !node.blocks_taps_) return nullptr;
  if (dragged_ == &node && node.handlers()->carried) return nullptr;
  const Vec2 local = node.LocalTransform().Inverse().Apply(position);
  const bool inside = Rect::At({}, node.box_.size()).Contains(local);
  if (node.clips_ && !inside) return nullptr;
  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
    if (Node* hit = HitWithin(**child, local)) return hit;
  }
  return inside && node.handlers() != nullptr ? &node : nullptr;
}

Node* Input::BackTarget() const {
  Node* node = Topmost(root_, [](const Node& at) { return at.on_back_ || at.modal_; });
  return node != nullptr && node->on_back_ && node->IsInteractable() ? node : nullptr;
}

Node* Input::Topmost(Node& node, const std::function<bool(const Node&)>& matches) {
  if (!node.shows() || !node.blocks_taps_) return nullptr;
  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
    if (Node* found = Topmost(**child, matches)) return found;
  }
  return matches(node) ? &node : nullptr;
}

void Input::SetFocus(Node& node, KeyTarget& target) {
  // Whoever loses the focus may hand it on from its callback.
  const Handle<Node> wanted(&node);
  while (focus_ && focus_ != &node) ClearFocus();
  focus_ = wanted;
  key_target_ = &target;
}

void Input::ClearFocus() {
  if (std::exchange(focus_, {})) key_target_->OnFocusLost();
}

}  // namespace nook
