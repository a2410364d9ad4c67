/*
 * Keeps the picks in one flat list and derives everything else from it: two picks in a row make a
 * pair, and an odd count means that a tile is waiting. The match function is asked afresh each
 * time, so no verdict is stored.
 */
#include "games/words/quiz/pair_round.h"

namespace nook::words {

PairRound::PairRound(std::vector<std::string> texts, Match match)
    : texts_(std::move(texts)), match_(std::move(match)) {}

bool PairRound::IsRight(int pair) const {
  // Pair 1 is made of picks 2 and 3; at() throws for a pair not yet complete.
  const int first = 2 * pair;
  return match_(picks_.at(first), picks_.at(first + 1));
}

bool PairRound::IsFaultless() const {
  for (int pair = 0; pair < pairs_placed(); ++pair) {
    if (!IsRight(pair)) return false;
  }
  return true;
}

std::vector<int> PairRound::Unused(int first, int step) const {
  std::vector<int> tiles;
  for (int tile = first; tile < Count(texts_); tile += step) {
    if (!IsUsed(tile)) tiles.push_back(tile);
  }
  return tiles;
}

std::vector<int> PairRound::Hint() const {
  if (is_half_placed()) {
    // The waiting tile is already among the picks, so it cannot be offered as its own partner.
    for (const int tile : Unused(0, 1)) {
      if (match_(picks_.back(), tile)) return {tile};
    }
    return {};
  }
  for (const int left : Unused(0, 2)) {
    for (const int right : Unused(1, 2)) {
      if (match_(left, right)) return {left, right};
      // The match may depend on the order, so both are tried.
      if (match_(right, left)) return {right, left};
    }
  }
  return {};
}

std::vector<int> PairRound::MixedOrder(Random& random) const {
  std::vector<int> order;
  for (int tile = 0; tile < Count(texts_); ++tile) order.push_back(tile);
  // Erasing before inserting keeps each tile in the list once. From 0 1 2 3, drawing right 1 and
  // left 2 gives 2 0 3 1. Draws can repeat, so some tiles may never be moved.
  for (int step = 0; step < pair_count(); ++step) {
    const int right = 2 * random.Range(0, pair_count()) + 1;
    std::erase(order, right);
    order.push_back(right);
    const int left = 2 * random.Range(0, pair_count());
    std::erase(order, left);
    order.insert(order.begin(), left);
  }
  return order;
}

}  // namespace nook::words
