#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// Letters, and the words hidden in them.
struct WordTrailData : LevelTexts {
  static constexpr LevelFile kFile{"levels/word_trail.json", "wordTrailDatas"};
  static constexpr int kMostAnswers = 9;
  static WordTrailData FromJson(const Json& json);
  Json ToJson() const;

  /// The letters, clockwise round the ring.
  Texts questionData;
  Texts answerData;
};

}  // namespace nook::words
