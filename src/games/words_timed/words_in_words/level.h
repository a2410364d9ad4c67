#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// One row: the cells of a long word, one of them the gap for little word number `Id`.
struct CharacterData {
  static constexpr std::string_view kGap = ".";

  Texts characterData;
  int Id = 0;

  static bool IsGap(std::string_view cell);
  static CharacterData FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of words in words. Hint r is the little word of row r.
struct WordsinWordsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/words_in_words.json", "wordsinWordsDatas"};

  Texts littleWords;
  std::vector<CharacterData> Characters;

  static WordsinWordsData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
