/*
 * Reads and writes the prompts and rule flags, and checks on loading that the prompts suit the
 * rules that are switched on.
 */
#include "games/words_timed/nine_words/level.h"

#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {

NineWordsData NineWordsData::FromJson(const Json& json) {
  NineWordsData level{LevelTexts::FromJson(json),
                      json.Get<Texts>("wordsData"),
                      json.Get<bool>("checkEveryWordLength"),
                      json.Get<bool>("checkFirstLetterofWord"),
                      json.Get<bool>("isFirstLetterVowel"),
                      json.Get<bool>("CanContainVowels"),
                      json.Get<std::string>("vowelWord")};
  Require(!level.wordsData.empty(), "the level has no fields");
  for (const std::string& prompt : level.wordsData) {
    // A prompt that is no number parses to nothing and counts as 0, so "5" passes while "0" and
    // "B" fail.
    Require(!level.checkEveryWordLength || ParseInt(prompt).value_or(0) > 0,
            "the prompt \"{}\" is no length", prompt);
    // The prompt is raised to capitals first, so b is as good as B.
    Require(!level.checkFirstLetterofWord || IsCapital(ToUpper(prompt)),
            "the prompt \"{}\" is no letter", prompt);
  }
  // The vowel is tested just when its rule is on; otherwise vowelWord is loaded as it is.
  Require(!level.CanContainVowels || CheckSameLetter(kVowelLetters, level.vowelWord),
          "the level needs its vowel");
  return level;
}

Json NineWordsData::ToJson() const {
  return LevelTexts::ToJson()
      .Set("wordsData", wordsData)
      .Set("checkEveryWordLength", checkEveryWordLength)
      .Set("checkFirstLetterofWord", checkFirstLetterofWord)
      .Set("isFirstLetterVowel", isFirstLetterVowel)
      .Set("CanContainVowels", CanContainVowels)
      .Set("vowelWord", vowelWord);
}

}  // namespace nook::words_timed
