#pragma once

#include <memory>

namespace nook {

/// A pointer to a node that reads as empty once the node is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* node) : node_(node), alive_(node != nullptr ? node->life() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* node) const { return get() == node; }

 private:
  T* node_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace nook
