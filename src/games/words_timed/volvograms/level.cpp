/*
 * Reads and writes the clues and the grid's table, and checks on loading what the two phases rely
 * on.
 */
#include "games/words_timed/volvograms/level.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::words_timed {

VolvogramQuestions VolvogramQuestions::FromJson(const Json& json) {
  VolvogramQuestions question{json.Get<std::string>("Question"), json.Get<Texts>("answers")};
  Require(Count(question.answers) >= 2, "a question needs two answers or more");
  for (const std::string& answer : question.answers) {
    // The game looks for the player's answer among these as they stand, so RED passes and Red does
    // not.
    Require(!answer.empty() && answer == ToUpper(answer), "\"{}\" is not in capitals", answer);
  }
  return question;
}

Json VolvogramQuestions::ToJson() const {
  return Json::Object({{"Question", Question}, {"answers", answers}});
}

VolvogramData VolvogramData::FromJson(const Json& json) {
  VolvogramData level{LevelTexts::FromJson(json), json.Get<StringTable>("table"),
                      json.Get<std::vector<VolvogramQuestions>>("questionData")};
  // Hint lists 0 to 2 go to questions and list 3 to the grid, so a fourth question would share the
  // grid's list.
  Require(!level.questionData.empty() && Count(level.questionData) <= kGridHints,
          "a level has from 1 to {} questions", kGridHints);
  // The result is dropped; a table that no grid can be built from fails here and not in play.
  level.Grid();
  return level;
}

Json VolvogramData::ToJson() const {
  return LevelTexts::ToJson().Set("table", table).Set("questionData", questionData);
}

}  // namespace nook::words_timed
