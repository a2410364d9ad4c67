/*
 * Reads and writes the two instruction fields that quiz levels share, and adds a game's own fields
 * after them when a record is written.
 */
#include "games/words/quiz/level.h"

namespace nook::words {

QuizLevel QuizLevel::FromJson(const Json& json) {
  return {json.Get<bool>("isInstructionOn"), json.Get<std::string>("instructionMessage")};
}

Json QuizLevel::ToJsonWith(std::initializer_list<Json::Member> fields) const {
  Json json = Json::Object(
      {{"isInstructionOn", isInstructionOn}, {"instructionMessage", instructionMessage}});
  for (const auto& [key, value] : fields) json.Set(key, value);
  return json;
}

}  // namespace nook::words
