#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace nook::words {

/// The state of a board whose tiles are picked two by two, each of them once. Tiles are numbered
/// left 0, right 0, left 1, right 1 and so on, however they lie on the screen.
class PairRound {
 public:
  /// Whether two tiles, picked in this order, are a right pair.
  using Match = std::function<bool(int first, int second)>;

  PairRound(std::vector<std::string> texts, Match match);

  const std::vector<std::string>& texts() const { return texts_; }
  int pair_count() const { return Count(texts_) / 2; }
  int pairs_placed() const { return Count(picks_) / 2; }
  /// Whether a tile is waiting for its partner.
  bool is_half_placed() const { return Count(picks_) % 2 == 1; }
  bool is_finished() const { return Count(picks_) == Count(texts_); }
  bool IsUsed(int tile) const { return Has(picks_, tile); }

  void Pick(int tile) { picks_.push_back(tile); }
  /// For a pair that has been placed, counted from 0.
  bool IsRight(int pair) const;
  bool IsFaultless() const;

  /// The waiting tile's partner, or else the first pair that is still whole, in the order to pick
  /// them. Empty when mistakes have left none.
  std::vector<int> Hint() const;
  /// The tiles in the order they are shown: left ones drift to the front and right ones to the end.
  std::vector<int> MixedOrder(Random& random) const;

 private:
  /// Every `step`th tile from `first` on, unless it is used.
  std::vector<int> Unused(int first, int step) const;

  std::vector<std::string> texts_;
  Match match_;
  std::vector<int> picks_;
};

}  // namespace nook::words
