/*
 * Reads up to 12 words with gaps and checks each against its answer, so that a level cannot hold a
 * word whose gaps do not lead to it.
 */
#include "games/words/missing_letter/level.h"

#include "core/words/letters.h"
#include "engine/base/strings.h"

namespace nook::words {
namespace {

constexpr int kMostWords = 12;
constexpr int kLongestWord = 8;

}  // namespace

MissingLetterQuestions MissingLetterQuestions::FromJson(const Json& json) {
  const MissingLetterQuestions word{Trim(json.Get<std::string>("question")),
                                    Trim(json.Get<std::string>("answer"))};
  // Checked before the gaps, which are then compared with an answer known to be 1 to 8 capitals.
  Require(IsCapitalWord(word.answer) && Count(word.answer) <= kLongestWord,
          "answer: \"{}\" is not 1 to {} capitals", word.answer, kLongestWord);
  // "C_T" passes for "CAT". "CAT" itself is refused, because without a gap there is nothing to
  // fill in.
  Require(Has(word.question, '_') && FitsGaps(word.answer, word.question), "{} is not {} with gaps",
          word.question, word.answer);
  return word;
}

Json MissingLetterQuestions::ToJson() const {
  return Json::Object({{"question", question}, {"answer", answer}});
}

MissingLetterLevelData MissingLetterLevelData::FromJson(const Json& json) {
  return {LevelTexts::FromJson(json),
          ReadList<MissingLetterQuestions>(json, "questions", kMostWords)};
}

Json MissingLetterLevelData::ToJson() const {
  return WriteLevel(*this, {{"questions", questions}});
}

}  // namespace nook::words
