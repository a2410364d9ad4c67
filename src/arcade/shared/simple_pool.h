#pragma once

#include <deque>
#include <set>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace nook::arcade {

/// Hands out nodes of one kind and takes them back, so that a screen that is rebuilt often makes
/// no new ones. They stay children of `parent`, inactive while idle, and die with it.
template <class Item>
class SimplePool {
 public:
  /// Items are made in `place`, and named after it with a running number.
  SimplePool(Node& parent, Place place) : parent_(parent), place_(std::move(place)) {}

  void Preload(int quantity) {
    for (int i = 0; i < quantity; ++i) Despawn(Make());
  }

  /// An active item that comes after all the others in its parent.
  Item& Spawn() {
    std::erase_if(idle_, [](const Handle<Item>& item) { return !item; });
    if (idle_.empty()) return Make();
    Item& item = *idle_.front();
    idle_.pop_front();
    item.BringToFront();
    item.SetActive(true);
    return item;
  }

  void Despawn(Item& item) {
    if (!members_.contains(&item)) {
      Log::Warning("Object '{}' wasn't spawned from a pool. Destroying it instead.", item.name());
      item.Destroy();
    } else if (item.active()) {
      item.SetActive(false);
      idle_.emplace_back(&item);
    }
  }

  /// Destroys every item, idle or handed out.
  void ClearPool() {
    for (Node* child : parent_.children()) {
      if (members_.contains(child)) child->Destroy();
    }
    members_.clear();
    idle_.clear();
  }

  /// The number of idle items.
  int GetStackCount() const { return static_cast<int>(idle_.size()); }

 private:
  Item& Make() {
    Item& item = parent_.Add<Item>(place_);
    item.SetName(fmt::format("{} ({})", place_.name, next_id_++));
    members_.insert(&item);
    return item;
  }

  Node& parent_;
  Place place_;
  std::deque<Handle<Item>> idle_;
  std::set<const Node*> members_;
  int next_id_ = 1;
};

}  // namespace nook::arcade
