/*
 * Reads, checks and writes word requests through one table of fields. ForEachField hands each key
 * and member pointer to a visitor; reading and writing are two such visitors, so a field added to
 * the table is handled by both. After reading, Check tests the question as a whole, and a test's
 * settings are looked at only when its switch is on.
 */
#include "games/words/speed_word/level.h"

#include <algorithm>
#include <type_traits>

#include "core/words/letters.h"

namespace nook::words {
namespace {

using Question = SpeedWordQuestion;

// Calls `visit` with the key and the member of every field.
void ForEachField(auto visit) {
  // The members differ in type, so a visitor has to be generic. The keys are the names in the
  // level files and must keep their spelling.
  visit("question", &Question::question);
  visit("speedWordDics", &Question::speedWordDics);
  visit("specificLetterCheck", &Question::specificLetterCheck);
  visit("includeSpecificLetters", &Question::includeSpecificLetters);
  visit("checkEachletterOneByOne", &Question::checkEachletterOneByOne);
  visit("notisBegining", &Question::notisBegining);
  visit("checkWordLength", &Question::checkWordLength);
  visit("wordLength", &Question::wordLength);
  visit("longerThanWordLength", &Question::longerThanWordLength);
  visit("CheckLetterOnSpecificLocation", &Question::CheckLetterOnSpecificLocation);
  visit("checkWordType", &Question::checkWordType);
  visit("Startletter", &Question::Startletter);
  visit("StartletterCount", &Question::StartletterCount);
  visit("Middleletter", &Question::Middleletter);
  visit("MiddleletterCount", &Question::MiddleletterCount);
  visit("Endletter", &Question::Endletter);
  visit("EndletterCount", &Question::EndletterCount);
  visit("Thirdletter", &Question::Thirdletter);
  visit("canCheckExistanceCount", &Question::canCheckExistanceCount);
  visit("existanceWord", &Question::existanceWord);
  visit("existanceCount", &Question::existanceCount);
  visit("checkVowel", &Question::checkVowel);
  visit("cannotContainVowels", &Question::cannotContainVowels);
  visit("containVowels", &Question::containVowels);
  visit("vowelsCount", &Question::vowelsCount);
  visit("isAnagram", &Question::isAnagram);
  visit("anagramWord", &Question::anagramWord);
}

template <class Value>
Json Stored(const Value& value) {
  if constexpr (std::is_enum_v<Value>) {
    // Enums are stored by position, GeneralDic as 1, so reordering the enumerators would change
    // what existing files mean.
    return static_cast<int>(value);
  } else {
    return value;
  }
}

bool HasPlacedLetters(const Question& q) {
  // The count has to repeat the length of the letters: "ST" goes with 2, and 0 is refused even for
  // no letters.
  const bool start = q.StartletterCount > 0 && q.StartletterCount == Count(q.Startletter);
  const bool end = q.EndletterCount > 0 && q.EndletterCount == Count(q.Endletter);
  switch (q.checkWordType) {
    case CheckWordType::FROM_START:
      return start;
    case CheckWordType::FROM_MIDLLE:
      return q.MiddleletterCount > 0 && q.MiddleletterCount == Count(q.Middleletter);
    case CheckWordType::FROM_END:
      return end;
    case CheckWordType::FROM_STARTANDEND:
      return start && end;
    case CheckWordType::MATCHLASTLETTERS:
      // Only the count matters to this test; Endletter is not consulted here.
      return q.EndletterCount >= 2;
    case CheckWordType::FIRSTANDTHIRDLETTERS:
      return start && Count(q.Thirdletter) == 1;
    default:
      // Reached for NONE and for a number outside the enum, so a question that switches the
      // placed-letter test on must name one of the cases above.
      return false;
  }
}

// Refuses a question that no word could answer.
void Check(const Question& q) {
  // The value comes from a number in the file, so both ends are checked. CompoundWords has to stay
  // the last enumerator for the upper bound to hold.
  Require(q.speedWordDics > SpeedWordDics::None && q.speedWordDics <= SpeedWordDics::CompoundWords,
          "speedWordDics names no word list");
  Require(!q.specificLetterCheck || IsCapitalWord(q.includeSpecificLetters),
          "includeSpecificLetters must be capitals");
  Require(!q.checkWordLength || q.wordLength > 0, "wordLength must be above 0");
  Require(!q.CheckLetterOnSpecificLocation || HasPlacedLetters(q),
          "checkWordType names no test, or its letters and their count differ");
  // Exactly one letter is allowed here; existanceCount is not checked.
  Require(
      !q.canCheckExistanceCount || (IsCapitalWord(q.existanceWord) && Count(q.existanceWord) == 1),
      "existanceWord must be one capital");
  Require(!q.checkVowel || q.cannotContainVowels || q.containVowels,
          "the vowel test asks for nothing");
  // One word in capitals is enough, even if others in the list are not; an empty list is refused.
  Require(!q.isAnagram || std::ranges::any_of(q.anagramWord, IsCapitalWord),
          "anagramWord lists no word in capitals");
}

}  // namespace

SpeedWordQuestion SpeedWordQuestion::FromJson(const Json& json) {
  Question read;
  // `read` starts out with the defaults, so each member serves as its own fallback when the key is
  // absent, and also gives the type to read.
  ForEachField([&](const char* key, auto field) { read.*field = json.Get(key, read.*field); });
  Check(read);
  return read;
}

Json SpeedWordQuestion::ToJson() const {
  const Question defaults;
  Json json = Json::Object();
  ForEachField([&](const char* key, auto field) {
    // A wordLength of 0 is left out and comes back as 0 when read. Changing a default in the
    // struct therefore changes the meaning of files that omit the field.
    if (this->*field != defaults.*field) json.Set(key, Stored(this->*field));
  });
  return json;
}

SpeedWordData SpeedWordData::FromJson(const Json& json) {
  // Each question passes its own Check as it is read, and their number is not limited.
  return {LevelTexts::FromJson(json), ReadList<Question>(json, "QuestionsData", kUnlimited)};
}

Json SpeedWordData::ToJson() const { return WriteLevel(*this, {{"QuestionsData", QuestionsData}}); }

}  // namespace nook::words
