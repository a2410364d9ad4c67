#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// A level of continuous words: a sentence without its blanks. Its one hint is the whole answer.
struct ContinuousWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/continuous_words.json", "continuousWordsDatas"};

  std::string question;
  std::string answerOption;

  static ContinuousWordsData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
