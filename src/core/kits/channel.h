#pragma once

#include <functional>
#include <utility>

#include "engine/scene/node.h"

namespace nook {

class InputField;

/// Where two parts of a screen that do not know each other meet: one listens, any may call. It has
/// one listener at most, who leaves when it is destroyed.
template <class... Args>
class Channel {
 public:
  using Listener = std::function<void(Args...)>;

  /// Replaces the listener before.
  void RegisterEvent(Node& owner, Listener action) {
    owner_ = &owner;
    action_ = std::move(action);
  }
  /// Does nothing if another has replaced `owner` since.
  void UnRegisterEvent(const Node& owner) {
    if (owner_ == &owner) owner_ = {};
  }
  void CallEvent(Args... args) const {
    if (owner_) Call(action_, args...);
  }

 private:
  Handle<Node> owner_;
  Listener action_;
};

using ActionInputField = Channel<InputField&>;
using ActionGameObject = Channel<Node&>;
using ActionGameObjectInt = Channel<Node&, int>;
using ActionInt = Channel<int>;

}  // namespace nook
