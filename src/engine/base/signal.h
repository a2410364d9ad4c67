#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nook {

/// Keeps a subscription or a request alive; dropping it ends that. A node holds one with Keep().
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  /// The other side holds a weak pointer to `token` and stops when it has expired.
  explicit Connection(std::shared_ptr<void> token) : token_(std::move(token)) {}
  Connection(Connection&&) = default;
  Connection& operator=(Connection&&) = default;

  void Disconnect() { token_.reset(); }

 private:
  std::shared_ptr<void> token_;
};

/// Calls its listeners in the order they came. Listeners may come and go while it does.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Connection Connect(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto kept = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(kept);
    return Connection(std::move(kept));
  }

  void Emit(Args... args) const {
    for (const auto& entry : std::vector(listeners_)) {
      if (const auto listener = entry.lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

using Action = std::function<void()>;

/// Calls `callback` if there is one. It runs as a copy, so it may replace or clear itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace nook
