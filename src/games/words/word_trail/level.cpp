/*
 * Reads and writes a ring of letters with its hidden words, and refuses answers that cannot be
 * traced on it.
 */
#include "games/words/word_trail/level.h"

#include "games/words/plain/trace_rules.h"

namespace nook::words {

WordTrailData WordTrailData::FromJson(const Json& json) {
  // Each ring entry is limited to one letter, and an answer to as many letters as the largest ring
  // has boxes.
  const WordTrailData level{LevelTexts::FromJson(json),
                            ReadWords(json, "questionData", kMostRingBoxes, 1),
                            ReadWords(json, "answerData", kMostAnswers, kMostRingBoxes)};
  RequireTraceable(level.answerData, level.questionData);
  return level;
}

Json WordTrailData::ToJson() const {
  return WriteLevel(*this, {{"questionData", questionData}, {"answerData", answerData}});
}

}  // namespace nook::words
