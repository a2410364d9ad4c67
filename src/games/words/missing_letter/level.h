#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// A word with gaps.
struct MissingLetterQuestions {
  static MissingLetterQuestions FromJson(const Json& json);
  Json ToJson() const;

  /// With '_' at each gap.
  std::string question;
  std::string answer;
};

/// Two columns of words with gaps.
struct MissingLetterLevelData : LevelTexts {
  static constexpr LevelFile kFile{"levels/missing_letter.json", "letterChangeDatas"};
  static MissingLetterLevelData FromJson(const Json& json);
  Json ToJson() const;

  std::vector<MissingLetterQuestions> questions;
};

}  // namespace nook::words
