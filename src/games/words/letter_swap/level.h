#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// A sentence with some letters out of place.
struct LetterSwapLevelData : PlainLevel {
  static constexpr LevelFile kFile{"levels/letter_swap.json", "letterSwapDatas"};
  /// The tile area: a word is never broken over two rows.
  static constexpr int kColumns = 10;
  static constexpr int kMostRows = 6;
  static LetterSwapLevelData FromJson(const Json& json);
  Json ToJson() const;

  /// `Question` as rows of tiles, without the blank at each break.
  Texts Rows() const;

  /// Both without blanks at their ends.
  std::string Question;
  std::string answer;
};

}  // namespace nook::words
