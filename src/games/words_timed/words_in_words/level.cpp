/*
 * Reads and writes levels made of long words with a gap and the little words that fill them. Each
 * row checks that it has one gap, and the level then checks that rows and little words pair off
 * one to one. MostRowsAreRight depends on this, since it uses a row's Id as an index into
 * littleWords without a test.
 */
#include "games/words_timed/words_in_words/level.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::words_timed {

// A cell is a gap if it holds the dot anywhere, not only if it is the dot alone.
bool CharacterData::IsGap(std::string_view cell) { return Contains(cell, kGap); }

CharacterData CharacterData::FromJson(const Json& json) {
  CharacterData row{json.Get<Texts>("characterData"), json.Get<int>("Id")};
  Require(std::ranges::count_if(row.characterData, IsGap) == 1, "a row needs exactly one gap");
  return row;
}

Json CharacterData::ToJson() const {
  return Json::Object({{"characterData", characterData}, {"Id", Id}});
}

WordsinWordsData WordsinWordsData::FromJson(const Json& json) {
  WordsinWordsData level{LevelTexts::FromJson(json), json.Get<Texts>("littleWords"),
                         json.Get<std::vector<CharacterData>>("Characters")};
  Require(!level.Characters.empty() && level.Characters.size() == level.littleWords.size(),
          "every row needs one little word");
  for (int id = 0; id < Count(level.littleWords); ++id) {
    // As there are as many rows as ids, finding each id once leaves no room for an Id out of
    // range. With three rows, the Ids 2, 0, 1 pass, 0, 1, 1 fail at id 1, and 0, 1, 3 fail at id
    // 2.
    Require(std::ranges::count(level.Characters, id, &CharacterData::Id) == 1,
            "little word {} must belong to exactly one row", id);
  }
  return level;
}

Json WordsinWordsData::ToJson() const {
  return LevelTexts::ToJson().Set("littleWords", littleWords).Set("Characters", Characters);
}

}  // namespace nook::words_timed
