/*
 * Converts boards between JSON and arrays of cells, and locates level files by difficulty and
 * number. Reading is strict: list lengths, digit ranges and givens all have to pass Require()
 * before a board is handed on.
 */
#include "arcade/sudoku/level.h"

#include "engine/base/lists.h"

namespace nook::arcade::sudoku {
namespace {

template <class T, size_t kSize>
void ReadExactly(const Json& json, std::string_view key, std::array<T, kSize>& values) {
  // Read at its own length first, so that a short or long list is turned down before anything is
  // copied.
  const auto read = json.Get<std::vector<T>>(key);
  Require(read.size() == kSize, "{} has {} entries, not {}", key, read.size(), kSize);
  std::copy(read.begin(), read.end(), values.begin());
}

template <class T, size_t kSize>
Json ToJsonArray(const std::array<T, kSize>& values) {
  Json array = Json::Array();
  for (const T& value : values) array.Push(value);
  return array;
}

// The member pointer picks the field, so one loop serves both the shown digits and the answers.
Grid Collect(const DataGame& game, int DataBlock::*field) {
  Grid grid{};
  for (int cell = 0; cell < kCellCount; ++cell) grid[cell] = game.blocks[cell].*field;
  return grid;
}

}  // namespace

std::string_view NameOf(GameModeType mode) {
  constexpr std::array kNames{"Easy", "Medium", "Hard", "Expert"};
  // The enum value is the index, so the names must keep the order of GameModeType.
  return kNames[static_cast<size_t>(mode)];
}

DataBlock DataBlock::FromJson(const Json& json) {
  DataBlock block{json.Get<int>("num"), json.Get<bool>("canEdit"), json.Get<int>("andNum")};
  ReadExactly(json, "hintNum", block.hintNum);
  Require(block.num >= 0 && block.num <= kSide, "{} is not a digit", block.num);
  Require(block.andNum >= 1 && block.andNum <= kSide, "{} is not an answer", block.andNum);
  // A given cannot be edited, so an empty one could never be filled.
  Require(block.canEdit || block.num != 0, "a given has no digit");
  return block;
}

Json DataBlock::ToJson() const {
  return Json::Object(
      {{"num", num}, {"canEdit", canEdit}, {"andNum", andNum}, {"hintNum", ToJsonArray(hintNum)}});
}

DataGame DataGame::FromJson(const Json& json) {
  DataGame game;
  ReadExactly(json, "blocks", game.blocks);
  return game;
}

Json DataGame::ToJson() const { return Json::Object({{"blocks", ToJsonArray(blocks)}}); }

Grid DataGame::Digits() const { return Collect(*this, &DataBlock::num); }

Grid DataGame::Answers() const { return Collect(*this, &DataBlock::andNum); }

std::string LevelPath(GameModeType mode, int level) {
  return fmt::format("levels/sudoku/{}/Level_{}.json", NameOf(mode), level);
}

int CountLevels(const Assets& assets, GameModeType mode) {
  // Stops at the first number without a file: with levels 0, 1 and 3 present the count is 2.
  int count = 0;
  while (assets.Exists(LevelPath(mode, count))) ++count;
  return count;
}

}  // namespace nook::arcade::sudoku
