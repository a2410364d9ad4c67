#pragma once

#include <string>
#include <string_view>

#include "core/words/level_texts.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "games/words_timed/frame/hint_record.h"

namespace nook::words_timed {

/// Where a game keeps its levels: a list in a JSON file, beside a list of as many hint records.
struct LevelFile {
  static constexpr std::string_view kHintList = "levelDatas";

  std::string_view path;
  std::string_view list;
  bool has_hints = true;
};

HintLevelData ReadHintRecord(const Json& file, int index);

/// One level with its hint record, read and checked. `Data` is a game's level record.
template <class Data>
struct TimedLevel {
  Data data;
  HintLevelData hints;

  /// Checks only the level asked for, so that one bad level does not close the whole game.
  static TimedLevel Load(const Assets& assets, int index) {
    const LevelFile& file = Data::kFile;
    const Json json = assets.ReadJson(file.path);
    return Within(fmt::format("{}, level {}", file.path, index), [&] {
      const Json& record = ItemAt(json[file.list].items(), index, "level");
      return TimedLevel{record.As<Data>(),
                        file.has_hints ? ReadHintRecord(json, index) : HintLevelData{}};
    });
  }
};

}  // namespace nook::words_timed
