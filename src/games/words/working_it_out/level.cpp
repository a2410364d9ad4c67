/*
 * Loads and saves a riddle with its answers, and compares typed text with them. Only the typed
 * side is converted at that moment, so the stored answers must be trimmed and in capitals already.
 */
#include "games/words/working_it_out/level.h"

#include "engine/base/strings.h"

namespace nook::words {

WorkingItOutData WorkingItOutData::FromJson(const Json& json) {
  const WorkingItOutData level{LevelTexts::FromJson(json), json.Get<std::string>("question"),
                               ReadList<std::string>(json, "answer", kUnlimited)};
  for (const std::string& answer : level.answer) {
    // A stored "Echo" could never be matched, because the player's text arrives as "ECHO".
    Require(!answer.empty() && answer == ToUpper(Trim(answer)), "\"{}\" cannot be typed", answer);
  }
  return level;
}

Json WorkingItOutData::ToJson() const {
  return WriteLevel(*this, {{"question", question}, {"answer", answer}});
}

bool WorkingItOutData::Accepts(std::string_view typed) const {
  // Typing " echo " looks for "ECHO". Blank text finds nothing, as loading refuses an empty
  // answer.
  return Has(answer, ToUpper(Trim(typed)));
}

}  // namespace nook::words
