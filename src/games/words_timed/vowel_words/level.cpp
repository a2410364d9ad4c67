/*
 * Reads and writes the JSON of the vowel words levels and refuses records that break their rules.
 * Each FromJson fills its whole record first and checks it afterwards, so a caller gets a complete
 * record or a failed Require. ToJson writes the same keys that FromJson reads, with the kind of
 * word as its number.
 */
#include "games/words_timed/vowel_words/level.h"

#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {
namespace {

constexpr int kMostFields = 5;

}  // namespace

VowelWordsQuestion VowelWordsQuestion::FromJson(const Json& json) {
  VowelWordsQuestion record{json.Get<DictionaryType>("dictionaryType"),
                            json.Get<std::string>("question"), json.Get<int>("answerOption")};
  // This goes by the order of the enumerators: a kind with a higher value than GeneralDic is
  // refused.
  Require(record.dictionaryType <= DictionaryType::GeneralDic,
          "a question asks for names, places or general words");
  Require(record.answerOption >= 1 && record.answerOption <= kMostFields,
          "a question has 1 to {} fields", kMostFields);
  return record;
}

Json VowelWordsQuestion::ToJson() const {
  return Json::Object({{"dictionaryType", static_cast<int>(dictionaryType)},
                       {"question", question},
                       {"answerOption", answerOption}});
}

VowelWordsData VowelWordsData::FromJson(const Json& json) {
  VowelWordsData level{LevelTexts::FromJson(json), json.Get<std::string>("levelQuestion"),
                       json.Get<std::string>("vowelSearch"),
                       json.Get<std::vector<VowelWordsQuestion>>("Questions")};
  // The check sees a capitalised copy, while the level keeps the file's own spelling: "ae" is
  // tested as "AE" and stays "ae".
  Require(StringContainTest(ToUpper(level.vowelSearch)), "the level needs its vowels");
  Require(!level.Questions.empty(), "the level has no questions");
  return level;
}

bool VowelWordsData::StringContainTest(std::string_view value) {
  // An empty text has no wrong letter to find, so it needs a test of its own; without it a level
  // with no vowels would pass.
  return !value.empty() && value.find_first_not_of(kVowelLetters) == std::string_view::npos;
}

Json VowelWordsData::ToJson() const {
  return LevelTexts::ToJson()
      .Set("levelQuestion", levelQuestion)
      .Set("vowelSearch", vowelSearch)
      .Set("Questions", Questions);
}

}  // namespace nook::words_timed
