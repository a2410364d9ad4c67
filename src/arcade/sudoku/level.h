#pragma once

#include <array>
#include <string>
#include <string_view>

#include "arcade/sudoku/rules.h"
#include "engine/base/assets.h"

namespace nook::arcade::sudoku {

enum class GameModeType { Easy, Medium, Hard, Expert };

inline constexpr std::array kModes{GameModeType::Easy, GameModeType::Medium, GameModeType::Hard,
                                   GameModeType::Expert};

/// The name of a difficulty: its label, its level folder and the end of its stored keys.
std::string_view NameOf(GameModeType mode);

/// Pencil notes: element k stands for the digit k + 1.
using Notes = std::array<bool, kSide>;

/// One cell of a level or a saved game.
struct DataBlock {
  int num = 0;          ///< The digit shown, or 0.
  bool canEdit = true;  ///< False for a given.
  int andNum = 1;       ///< The answer, which hints reveal.
  Notes hintNum{};

  static DataBlock FromJson(const Json& json);
  Json ToJson() const;
  bool operator==(const DataBlock&) const = default;
};

/// A level or a saved game: its cells, row by row from the top.
struct DataGame {
  std::array<DataBlock, kCellCount> blocks;

  static DataGame FromJson(const Json& json);
  Json ToJson() const;
  bool operator==(const DataGame&) const = default;

  Grid Digits() const;
  Grid Answers() const;
};

/// Where a level lies in the data folder. Levels count from 0.
std::string LevelPath(GameModeType mode, int level);
int CountLevels(const Assets& assets, GameModeType mode);

}  // namespace nook::arcade::sudoku
