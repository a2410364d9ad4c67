/*
 * Reads and writes the level, adding to the common quiz fields a list of questions that has no
 * upper limit.
 */
#include "games/words/hidden_alphabets/level.h"

namespace nook::words {

MissingAlpabetsData MissingAlpabetsData::FromJson(const Json& json) {
  return {QuizLevel::FromJson(json),
          ReadList<MissingWordsQuestion>(json, "missingWordsQuestions", kUnlimited)};
}

Json MissingAlpabetsData::ToJson() const {
  return ToJsonWith({{"missingWordsQuestions", missingWordsQuestions}});
}

}  // namespace nook::words
