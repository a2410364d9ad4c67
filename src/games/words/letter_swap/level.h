#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// A sentence with some letters out of place.
struct LetterSwapLevelData : LevelTexts {
  static constexpr LevelFile kFile{"levels/letter_swap.json", "letterSwapDatas"};

  static LetterSwapLevelData FromJson(const Json& json);
  Json ToJson() const;

  /// `Question`, cut at every blank.
  Texts Words() const;

  /// Both without blanks at their ends.
  std::string Question;
  std::string answer;
};

}  // namespace nook::words
