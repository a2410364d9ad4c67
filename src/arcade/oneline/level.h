#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/assets.h"

namespace nook::arcade::oneline {

enum class PackType { Beginner, Medium, Expert, Master };

inline constexpr std::array kPacks{PackType::Beginner, PackType::Medium, PackType::Expert,
                                   PackType::Master};

/// The name of a pack: its label and its level folder.
std::string_view NameOf(PackType pack);

/// A board and one way through it. Cells count row by row from the top left.
struct Level {
  int columns = 0;
  int rows = 0;
  std::vector<int> path;  ///< Every open cell, from the start on. All other cells are walls.

  /// Reads "columns,rows,start,next,...", and throws a DataError unless that is a playable board.
  static Level Parse(std::string_view text);
  std::string ToText() const;

  int cell_count() const { return columns * rows; }
  bool IsOpen(int cell) const;
  /// Whether two cells share an edge.
  bool AreNeighbours(int a, int b) const;
  /// The cells that share an edge with this one, walls included.
  std::vector<int> NeighboursOf(int cell) const;
};

/// Where a level lies in the data folder. Levels count from 1.
std::string LevelPath(std::string_view game_name, PackType pack, int level);

/// A pack of a game, whose levels are numbered from 1 to `LevelsCount`.
struct LevelPackModule {
  PackType packType = PackType::Beginner;
  int LevelsCount = 0;

  static LevelPackModule FromJson(const Json& json);
  Json ToJson() const;
};

/// A game's entry in its catalogue file.
struct GameTypeModule {
  std::string gameName;  ///< The key of the progress record, and the level folder.
  std::vector<LevelPackModule> levelPacks;

  static GameTypeModule FromJson(const Json& json);
  Json ToJson() const;
};

inline constexpr std::string_view kCataloguePath = "levels/oneline/GameTypeConfig.json";

/// The games of the catalogue file, of which the scene plays the first. Throws a DataError when
/// there is none.
std::vector<GameTypeModule> ReadGameTypes(const Assets& assets);

}  // namespace nook::arcade::oneline
