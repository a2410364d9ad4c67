/*
 * Turns level texts and the catalogue file into checked data, and answers questions about the
 * cells of a board. Parsing refuses a board that breaks a rule, so a parsed level has a start
 * cell, sides within the limit and a connected path without repeats.
 */
#include "arcade/oneline/level.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/grid.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::arcade::oneline {
namespace {

/// Beyond this a cell would be too small for a finger.
constexpr int kLongestSide = 12;
/// The level list makes a tile for each, with room for three digits.
constexpr int kMostLevels = 999;

void CheckPath(const Level& level) {
  for (int step = 0; step < Count(level.path); ++step) {
    const int cell = level.path[step];
    Require(cell >= 0 && cell < level.cell_count(), "cell {} lies off the board", cell);
    // IndexOf finds the first place of a cell, so a repeat gives an earlier step. In the path 0,
    // 1, 0 the last step is 2 but the index is 0.
    Require(IndexOf(level.path, cell) == step, "cell {} is visited twice", cell);
    Require(step == 0 || level.AreNeighbours(level.path[step - 1], cell),
            "cell {} is not beside the one before it", cell);
  }
}

}  // namespace

std::string_view NameOf(PackType pack) {
  // The names stand in the order of the enum, whose value is the index.
  constexpr std::array kNames{"Beginner", "Medium", "Expert", "Master"};
  return kNames[static_cast<size_t>(pack)];
}

Level Level::Parse(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, ',')) {
    const std::optional<int> number = ParseInt(piece);
    Require(number.has_value(), "\"{}\" is not a number", piece);
    numbers.push_back(*number);
  }
  Require(Count(numbers) > 2, "there is no start cell");
  // "3,2,0,1,2,5" gives 3 columns, 2 rows and the path 0, 1, 2, 5, which leaves cells 3 and 4 as
  // walls.
  Level level{numbers[0], numbers[1], {numbers.begin() + 2, numbers.end()}};
  // The sides are checked before the path, because the path checks calculate with them, and two
  // negative sides would give a positive cell count.
  for (int side : {level.columns, level.rows}) {
    Require(side >= 1 && side <= kLongestSide, "a board cannot be {} cells across", side);
  }
  CheckPath(level);
  return level;
}

std::string Level::ToText() const {
  return fmt::format("{},{},{}", columns, rows, fmt::join(path, ","));
}

bool Level::IsOpen(int cell) const { return Has(path, cell); }

bool Level::AreNeighbours(int a, int b) const { return ShareAnEdge(a, b, columns); }

// The column tests keep a row's end from touching the next row's start. On a board of 3 by 2, cell
// 5 has only 2 above and 4 to the left.
std::vector<int> Level::NeighboursOf(int cell) const {
  std::vector<int> neighbours;
  if (cell >= columns) neighbours.push_back(cell - columns);
  if (cell % columns > 0) neighbours.push_back(cell - 1);
  if (cell % columns < columns - 1) neighbours.push_back(cell + 1);
  if (cell + columns < cell_count()) neighbours.push_back(cell + columns);
  return neighbours;
}

std::string LevelPath(std::string_view game_name, PackType pack, int level) {
  return fmt::format("levels/oneline/Data/{}/{}/Level_{}.txt", game_name, NameOf(pack), level);
}

LevelPackModule LevelPackModule::FromJson(const Json& json) {
  const int count = json.Get<int>("LevelsCount");
  Require(count >= 0 && count <= kMostLevels, "a pack cannot have {} levels", count);
  return {ItemAt(kPacks, json.Get<int>("packType"), "pack type"), count};
}

Json LevelPackModule::ToJson() const {
  // The pack is saved as its enum value, which is also its index in kPacks, where FromJson looks
  // it up.
  return Json::Object({{"packType", static_cast<int>(packType)}, {"LevelsCount", LevelsCount}});
}

GameTypeModule GameTypeModule::FromJson(const Json& json) {
  return {json.Get<std::string>("gameName"), json.Get<std::vector<LevelPackModule>>("levelPacks")};
}

Json GameTypeModule::ToJson() const {
  return Json::Object({{"gameName", gameName}, {"levelPacks", levelPacks}});
}

std::vector<GameTypeModule> ReadGameTypes(const Assets& assets) {
  struct Listing {
    std::vector<GameTypeModule> games;
    static Listing FromJson(const Json& json) {
      return {json.Get<std::vector<GameTypeModule>>("listGames")};
    }
  };
  auto games = assets.Read<Listing>(kCataloguePath).games;
  // Callers may take the first game without a check.
  Require(!games.empty(), "{} lists no game", kCataloguePath);
  return games;
}

}  // namespace nook::arcade::oneline
