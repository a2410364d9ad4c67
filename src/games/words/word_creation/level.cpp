/*
 * Reads one word-chain level from JSON, refuses settings that the chain rules could not work with,
 * and writes a level back. The fields are filled first and then checked together, so code that
 * receives a loaded level need not test them again. Reader and writer must use the same keys for a
 * saved level to load.
 */
#include "games/words/word_creation/level.h"

#include "core/words/game_logics.h"
#include "core/words/letters.h"

namespace nook::words {
namespace {

constexpr int kLongestWord = 16;

}  // namespace

// The values fill the struct by position, base first, so they must follow the order of the fields
// in the header.
WordCreationData WordCreationData::FromJson(const Json& json) {
  const WordCreationData level{LevelTexts::FromJson(json),
                               ReadWord(json, "QuestionWord", kLongestWord),
                               json.Get<int>("CreateWords"),
                               json.Get<WordCreationLogics>("wordCreationLogics"),
                               json.Get("isFixedLengthWord", false),
                               json.Get("fixedLegthWordSize", 0),
                               json.Get("canContainWords", false),
                               json.Get<std::string>("currentVowelWord", ""),
                               json.Get<float>("maxTime")};
  // The start word is counted, so 2 asks for one new word. With 1 the chain would be complete
  // before anything was typed.
  Require(level.CreateWords >= 2, "CreateWords must be 2 or more");
  // A number from a file can lie outside the enum. The test relies on these two enumerators
  // staying first and last.
  Require(level.wordCreationLogics >= WordCreationLogics::LastTwoLetterTOFirstTwoLetter &&
              level.wordCreationLogics <=
                  WordCreationLogics::ThreeLettersFromPreWordNotHavingOtherLetters,
          "wordCreationLogics names no rule");
  Require(!level.isFixedLengthWord || level.fixedLegthWordSize > 0, "the fixed length is missing");
  const std::string& vowel = level.currentVowelWord;
  // The vowel is tested only while its rule is on, so other levels may leave it empty.
  Require(!level.canContainWords ||
              (Count(vowel) == 1 && IsCapitalWord(vowel) && GameLogics::CheckVowel(vowel)),
          "currentVowelWord must be one capital vowel");
  Require(level.maxTime > 0, "maxTime must be above 0");
  return level;
}

Json WordCreationData::ToJson() const {
  return WriteLevel(*this, {{"QuestionWord", QuestionWord},
                            {"CreateWords", CreateWords},
                            {"wordCreationLogics", static_cast<int>(wordCreationLogics)},
                            {"isFixedLengthWord", isFixedLengthWord},
                            {"fixedLegthWordSize", fixedLegthWordSize},
                            {"canContainWords", canContainWords},
                            {"currentVowelWord", currentVowelWord},
                            {"maxTime", maxTime}});
}

}  // namespace nook::words
