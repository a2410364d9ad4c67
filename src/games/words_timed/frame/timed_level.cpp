#include "games/words_timed/frame/timed_level.h"

#include "engine/base/lists.h"

namespace nook::words_timed {

LevelTexts LevelTexts::FromJson(const Json& json) {
  return {json.Get<std::string>("instructionMessage"), json.Get<std::string>("helpMessage")};
}

Json LevelTexts::ToJson() const {
  return Json::Object({{"instructionMessage", instructionMessage}, {"helpMessage", helpMessage}});
}

RawLevel RawLevel::Load(const Assets& assets, const LevelFile& file, int index) {
  const Json json = assets.ReadJson(file.path);
  const std::vector<Json>& records = json[file.list].items();
  RawLevel level{ItemAt(records, index, "level"), {}, Count(records)};
  if (file.has_hints) {
    level.hints =
        ItemAt(json[LevelFile::kHintList].items(), index, "hint record").As<HintLevelData>();
  }
  return level;
}

}  // namespace nook::words_timed
