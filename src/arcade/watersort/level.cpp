/*
 * Turns a mode's JSON file into levels and turns away those that break a rule. A failed check in
 * Level::FromJson ends the reading in ReadLevels, which logs it and returns the levels gathered so
 * far.
 */
#include "arcade/watersort/level.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace nook::arcade::watersort {

std::string_view NameOf(GameMode mode) {
  constexpr std::array kNames{"Easy", "Normal", "Hard", "Expert"};
  return kNames[static_cast<size_t>(mode)];
}

Level Level::FromJson(const Json& json) {
  Level level{json.Get<int>("no"), {}};
  std::array<int, kColorCount> units{};
  for (const Json& column : json["map"].items()) {
    const Tube& tube = level.map.emplace_back(column.Get<Tube>("values", {}));
    Require(Count(tube) <= kCapacity, "a tube holds {} units", Count(tube));
    for (int color : tube) ++ItemAt(units, color, "colour");
  }
  // A colour with more units than a tube holds could never be gathered in one. Fewer units are
  // accepted.
  Require(std::ranges::max(units) <= kCapacity, "a colour does not fit into one tube");
  Require(!IsSorted(level.map), "there is nothing to sort");
  return level;
}

Json Level::ToJson() const {
  Json columns = Json::Array();
  for (const Tube& tube : map) columns.Push(Json::Object({{"values", tube}}));
  return Json::Object({{"no", no}, {"map", columns}});
}

std::string LevelPath(GameMode mode) {
  return fmt::format("levels/watersort/{}.json", NameOf(mode));
}

std::vector<Level> ReadLevels(const Assets& assets, GameMode mode) {
  std::vector<Level> levels;
  try {
    const Json group = assets.ReadJson(LevelPath(mode));
    for (const Json& entry : group["levels"].items()) {
      Level level = Level::FromJson(entry);
      // The numbers must run 1, 2, 3 in file order: a file with 1, 2 and 4 yields two levels.
      Require(level.no == Count(levels) + 1, "it is numbered {}", level.no);
      levels.push_back(std::move(level));
    }
  } catch (const DataError& error) {
    // The faulty level was not added, so the count plus one is its place. A file that cannot be
    // read at all is reported as level 1.
    Log::Error("Water sort {} level {}: {}", NameOf(mode), Count(levels) + 1, error.what());
  }
  return levels;
}

}  // namespace nook::arcade::watersort
