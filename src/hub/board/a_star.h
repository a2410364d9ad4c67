#pragma once

#include <vector>

namespace nook::hub {

/// A position on a Grid.
struct AVec2 {
  int x = 0;
  int y = 0;
  bool operator==(const AVec2&) const = default;
};

enum class DiagonalMovement {
  ALWAYS = 1,
  NEVER = 2,
  IFATMOSTONEOBSTACLE = 3,
  ONLYWHENNOOBSTACLES = 4,
};

enum class HeuristicType { MANHATTAN, EUCLIDEAN, OCTILE, CHEBYSHEV };

/// A rectangle of positions that are walkable or blocked. All start blocked.
class Grid {
 public:
  Grid(int col, int row) : col_(col), row_(row), walkable_(col * row) {}

  int size() const { return col_ * row_; }
  /// Positions are numbered x + y * col.
  int IndexOf(AVec2 at) const { return at.x + at.y * col_; }
  AVec2 PositionOf(int index) const { return {index % col_, index / col_}; }

  bool isInside(AVec2 at) const { return at.x >= 0 && at.x < col_ && at.y >= 0 && at.y < row_; }
  bool isWalk(AVec2 at) const { return isInside(at) && walkable_[IndexOf(at)]; }
  void setWalk(AVec2 at, bool walk) { walkable_[IndexOf(at)] = walk; }

  /// The walkable neighbours of a position: the straight ones, then the diagonal ones.
  std::vector<AVec2> find(AVec2 at, DiagonalMovement movement) const;

 private:
  int col_;
  int row_;
  std::vector<bool> walkable_;
};

/// Finds shortest paths on a grid. The same grid and ends always give the same path.
class AStar {
 public:
  explicit AStar(const Grid& grid, DiagonalMovement movement = DiagonalMovement::NEVER,
                 HeuristicType heuristic = HeuristicType::MANHATTAN)
      : grid_(grid), movement_(movement), heuristic_(heuristic) {}

  /// The path with both of its ends, or nothing when `end` cannot be reached. `start` need not be
  /// walkable.
  std::vector<AVec2> Find(AVec2 start, AVec2 end) const;
  /// The same for positions given by their index.
  std::vector<int> FindCells(int start, int end) const;

 private:
  float doCost(AVec2 from, AVec2 to) const;

  const Grid& grid_;
  DiagonalMovement movement_;
  HeuristicType heuristic_;
};

}  // namespace nook::hub
