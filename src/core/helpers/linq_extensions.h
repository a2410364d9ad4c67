#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/random.h"

/// Random picks, and conveniences for maps and lists. A pick that cannot be made throws a
/// DataError.
namespace nook::LinqExtensions {

template <class Map>
void AddOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.insert_or_assign(key, std::move(value));
}

template <class Map>
Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// Without an action it does nothing.
template <class Items>
void ForEach(const Items& items,
             const std::function<void(const typename Items::value_type&)>& action) {
  if (!action) return;
  for (const auto& item : items) action(item);
}

/// Removes and returns the item at `index`; nothing when there is none.
template <class T>
std::optional<T> GetAndRemoveAt(std::vector<T>& items, int index) {
  if (!IsIndex(items, index)) return std::nullopt;
  T item = std::move(items[index]);
  items.erase(items.begin() + index);
  return item;
}

/// Removes and returns the first item equal to `item`; nothing when there is none.
template <class T>
std::optional<T> GetAndRemove(std::vector<T>& items, const T& item) {
  return GetAndRemoveAt(items, IndexOf(items, item));
}

/// One item; `index` receives its position.
template <class T>
T GetRandom(const std::vector<T>& items, Random& random, int* index = nullptr) {
  const int picked = random.Index(items);
  if (index != nullptr) *index = picked;
  return ItemAt(items, picked, "item");
}

/// `count` items, none of them drawn twice.
template <class T>
std::vector<T> GetRandom(std::vector<T> items, int count, Random& random) {
  Require(count <= Count(items), "cannot draw {} of {} items", count, Count(items));
  std::vector<T> drawn;
  while (Count(drawn) < count) drawn.push_back(*GetAndRemoveAt(items, random.Index(items)));
  return drawn;
}

template <class T>
T GetRandomOrDefault(const std::vector<T>& items, Random& random) {
  return items.empty() ? T{} : random.Pick(items);
}

/// One item, each being `factor` times as likely as the one before it.
template <class T>
T GetRandomWithReduceFactor(const std::vector<T>& items, float factor, Random& random) {
  std::vector<float> weights;
  float total = 0;
  for (float weight = 1; weights.size() < items.size(); weight *= factor) {
    weights.push_back(weight);
    total += weight;
  }
  float remaining = random.Range(0.0f, total);
  for (int i = 0; i < Count(items); ++i) {
    remaining -= weights[i];
    if (remaining <= 0) return items[i];
  }
  return GetRandom(items, random);
}

}  // namespace nook::LinqExtensions
