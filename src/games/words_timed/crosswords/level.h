#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

enum class TableSize { FourBYFour = 4, FiveBYFive = 5 };

/// A level of crosswords: a square of slots, numbered row by row. Hint n is a letter for slot n.
struct XWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/crosswords.json", "xWordsDatas"};

  /// The tiles, one group for each word.
  Texts words;
  TableSize tableSize = TableSize::FourBYFour;
  /// What a diagonal may spell, in capitals.
  Texts diagonalsWords;
  /// The green slots.
  std::vector<int> diagonalWordsIndexes;

  int wordSize() const { return static_cast<int>(tableSize); }

  static XWordsData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
