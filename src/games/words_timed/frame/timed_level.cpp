#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

LevelTexts LevelTexts::FromJson(const Json& json) {
  return {json.Get<std::string>("instructionMessage"), json.Get<std::string>("helpMessage")};
}

Json LevelTexts::ToJson() const {
  return Json::Object({{"instructionMessage", instructionMessage}, {"helpMessage", helpMessage}});
}

HintLevelData ReadHintRecord(const Json& file, int index) {
  return ItemAt(file[LevelFile::kHintList].items(), index, "hint record").As<HintLevelData>();
}

}  // namespace nook::words_timed
