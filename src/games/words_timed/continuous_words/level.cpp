/*
 * Converts a continuous words level to and from JSON, and refuses one without an answer.
 */
#include "games/words_timed/continuous_words/level.h"

namespace nook::words_timed {

ContinuousWordsData ContinuousWordsData::FromJson(const Json& json) {
  ContinuousWordsData level{LevelTexts::FromJson(json), json.Get<std::string>("question"),
                            json.Get<std::string>("answerOption")};
  // ReadsAsAnswer turns down an empty text, so an empty answer could not even match itself.
  Require(!level.answerOption.empty(), "the level has no answer");
  return level;
}

Json ContinuousWordsData::ToJson() const {
  return LevelTexts::ToJson().Set("question", question).Set("answerOption", answerOption);
}

}  // namespace nook::words_timed
