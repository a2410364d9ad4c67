#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/base/error.h"

namespace nook {

/// The size as an int, which is what levels, scores and positions are counted in.
template <class List>
constexpr int Count(const List& items) {
  return static_cast<int>(std::size(items));
}

template <class List>
constexpr bool IsIndex(const List& items, int index) {
  return index >= 0 && index < Count(items);
}

/// The position of the first item equal to `value`, or -1.
template <class List, class Value>
constexpr int IndexOf(const List& items, const Value& value) {
  const auto found = std::find(std::begin(items), std::end(items), value);
  return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

template <class List, class Value>
constexpr bool Has(const List& items, const Value& value) {
  return IndexOf(items, value) >= 0;
}

/// The item at an index that comes from data or storage; a DataError names `what` if there is none.
template <class List>
decltype(auto) ItemAt(List& items, int index, std::string_view what) {
  Require(IsIndex(items, index), "there is no {} {} (there are {})", what, index, Count(items));
  return items[index];
}

}  // namespace nook
