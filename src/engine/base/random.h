#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace nook {

/// Seeded random numbers. The same seed gives the same numbers with every compiler and library,
/// which level makers and replayed playtests rely on.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  /// From `low` up to but without `high`; `low` when the range is empty.
  int Range(int low, int high);
  /// From `low` to `high`.
  float Range(float low, float high);
  /// From 0 up to but without 1.
  float Unit();
  bool Chance(float probability) { return Unit() < probability; }

  /// A position in `items`, which must not be empty.
  template <class List>
  int Index(const List& items) {
    return Range(0, static_cast<int>(std::size(items)));
  }
  /// A copy of one of `items`, which must not be empty.
  template <class List>
  auto Pick(const List& items) {
    return *std::next(std::begin(items), Index(items));
  }
  template <class List>
  void Shuffle(List& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i + 1 < count; ++i) {
      using std::swap;
      swap(items[i], items[Range(i, count)]);
    }
  }
  template <class List>
  List Shuffled(List items) {
    Shuffle(items);
    return items;
  }

 private:
  uint64_t state_;
};

}  // namespace nook
