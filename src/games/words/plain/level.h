#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/words/level_texts.h"
#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::words {

/// A record's JSON: the two messages, then the game's own fields.
Json WriteLevel(const LevelTexts& level, std::initializer_list<Json::Member> fields);

/// Where a game keeps its records. Each record type names its own as `kFile`.
struct LevelFile {
  std::string_view path;
  std::string_view list;

  std::vector<Json> ReadRecords(const Assets& assets) const;
};

/// One record, with its place among the game's levels.
template <class Level>
struct ChosenLevel {
  Level data;
  int index = 0;
  int count = 0;
};

/// Checks only the record asked for, so that one bad level does not close the whole game.
template <class Level>
ChosenLevel<Level> ChooseLevel(const Assets& assets, int index) {
  const std::vector<Json> records = Level::kFile.ReadRecords(assets);
  return Within(fmt::format("{}, level {}", Level::kFile.path, index), [&] {
    return ChosenLevel<Level>{ItemAt(records, index, "level").template As<Level>(), index,
                              Count(records)};
  });
}

// Readers of a record's fields. Each throws a DataError that names the field.

/// A list of 1 to `most` items; `most` is what the game's screen has room for.
template <class Item>
std::vector<Item> ReadList(const Json& json, std::string_view key, int most) {
  auto items = json.Get<std::vector<Item>>(key);
  Require(!items.empty() && Count(items) <= most, "{} must have 1 to {} entries", key, most);
  return items;
}
/// A word of 1 to `longest` capitals.
std::string ReadWord(const Json& json, std::string_view key, int longest);
/// 1 to `most` such words.
Texts ReadWords(const Json& json, std::string_view key, int most, int longest);

/// For lists and words that take no room on the screen.
inline constexpr int kUnlimited = 1000;

}  // namespace nook::words
