/*
 * Reads and writes the syllables and answers of a level, with limits on their number and length.
 */
#include "games/words/syllable_words/level.h"

#include "games/words/plain/trace_rules.h"

namespace nook::words {
namespace {

constexpr int kLongestSyllable = 5;
constexpr int kMostAnswers = 6;
constexpr int kLongestAnswer = 14;

}  // namespace

SyllableWordsData SyllableWordsData::FromJson(const Json& json) {
  const SyllableWordsData level{LevelTexts::FromJson(json),
                                ReadWords(json, "questions", kMostRingBoxes, kLongestSyllable),
                                ReadWords(json, "answers", kMostAnswers, kLongestAnswer)};
  // Needs both lists, so it runs last: the answers are checked against the syllables that the ring
  // will hold.
  RequireTraceable(level.answers, level.questions);
  return level;
}

Json SyllableWordsData::ToJson() const {
  return WriteLevel(*this, {{"questions", questions}, {"answers", answers}});
}

}  // namespace nook::words
