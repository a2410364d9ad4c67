/*
 * Reads and writes the two messages under the same keys, so a written record can be read back.
 */
#include "core/words/level_texts.h"

namespace nook {

LevelTexts LevelTexts::FromJson(const Json& json) {
  return {json.Get<std::string>("instructionMessage"), json.Get<std::string>("helpMessage")};
}

Json LevelTexts::ToJson() const {
  return Json::Object({{"instructionMessage", instructionMessage}, {"helpMessage", helpMessage}});
}

}  // namespace nook
