#pragma once

#include <string>
#include <string_view>

#include "engine/base/assets.h"
#include "games/words_timed/frame/hint_record.h"

namespace nook::words_timed {

/// Where a game keeps its levels: a list in a JSON file, beside a list of as many hint records.
struct LevelFile {
  static constexpr std::string_view kHintList = "levelDatas";

  std::string_view path;
  std::string_view list;
  bool has_hints = true;
};

/// The two texts that every level of a timed word game carries.
struct LevelTexts {
  std::string instructionMessage;
  std::string helpMessage;

  static LevelTexts FromJson(const Json& json);
  Json ToJson() const;
};

/// One level as its file has it, before the game has read its own record.
struct RawLevel {
  Json record;
  HintLevelData hints;
  int level_count = 0;

  /// Throws a DataError when the file lacks the level or its hint record.
  static RawLevel Load(const Assets& assets, const LevelFile& file, int index);
};

/// One level, read and checked. `Data` is a game's level record.
template <class Data>
struct TimedLevel {
  Data data;
  HintLevelData hints;

  static TimedLevel Load(const Assets& assets, int index) {
    RawLevel raw = RawLevel::Load(assets, Data::kFile, index);
    return {raw.record.As<Data>(), std::move(raw.hints)};
  }
};

}  // namespace nook::words_timed
