#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/random.h"

namespace nook::arcade::numbox {

inline constexpr int kSide = 5;
inline constexpr int kHighestFace = 20;
inline constexpr int kMaxTokens = 5;

/// A place on the board: x counts from the left and y from the bottom.
struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
};

/// A numbered tile. Its id stays with it as it falls. An empty cell holds id 0 and face 0.
struct Tile {
  int id = 0;
  int face = 0;

  bool empty() const { return id == 0; }
};

/// The number box: a board kept full by gravity, and the queue of tokens that add to its tiles.
class Game {
 public:
  /// An empty board and four tokens.
  explicit Game(Random& random);

  const Tile& At(Cell cell) const { return tiles_[cell.x][cell.y]; }
  std::optional<Cell> Find(int tile_id) const;
  /// What each token adds, the next to be spent first.
  const std::vector<int>& tokens() const { return tokens_; }

  /// Puts a new tile on the board.
  void CreateNewNumber(Cell cell, int face);

  /// Lets every tile above a gap fall one row, and tops the columns up. Returns whether any did.
  bool Fill();
  /// Clears the matches column by column; each earns a token while there is room for one.
  void ClearALLMatch();
  /// The cells that the tile at `origin` clears, or none.
  std::vector<Cell> MatchNumber(Cell origin) const;
  /// Adds the first token to a tile. Returns their sum, which may exceed the highest face, or
  /// nothing when either of them is no longer there.
  std::optional<int> AddNumber(int tile_id);

 private:
  Tile& Slot(Cell cell) { return tiles_[cell.x][cell.y]; }
  void AddToken();
  /// The unbroken tiles with the face of `origin`: back along `step`, then forwards.
  std::vector<Cell> EqualsBeside(Cell origin, Cell step) const;

  Random& random_;
  std::array<std::array<Tile, kSide>, kSide> tiles_{};
  std::vector<int> tokens_;
  int last_id_ = 0;
};

}  // namespace nook::arcade::numbox
