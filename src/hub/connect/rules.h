#pragma once

#include <vector>

#include "engine/base/lists.h"
#include "hub/connect/level.h"

namespace nook::hub {

/// What a drag, a release or a hint did to the line it worked on.
enum class LineChange { kNone, kShortened, kExtended, kJoined };

/// The lines that the player has drawn on a CONNECT level, and what a finger does to them. Colours
/// count from 1; 0 is no colour.
class LineBoard {
 public:
  LineBoard() = default;
  explicit LineBoard(ConnectLevel level);

  const ConnectLevel& level() const { return level_; }
  int colors() const { return Count(lines_); }
  /// Starts at a dot; empty while the colour has not been touched.
  const Line& line(int color) const { return lines_[color - 1]; }
  bool IsDot(int cell) const { return dots_[cell] != 0; }
  /// The colour of the dot or the line on a cell.
  int ColorAt(int cell) const;
  bool CheckIsConnected(int color) const;
  bool AreAllConnected() const;
  /// Every pair is joined and no cell is empty.
  bool CheckIsVictory() const;

  /// A touch on a dot starts its line anew; a touch on a line cuts it after that cell. Returns the
  /// colour that is now being dragged.
  int Press(int cell);
  /// Takes the line to `cell` by the shortest way round the dots, cutting what it crosses.
  LineChange DragTo(int color, int cell);
  /// A finger lifted on the line's open end joins it to its dot when that lies next door.
  LineChange Release(int color, int cell);

  /// The first colour that does not cover exactly the cells of its solution, or 0.
  int GetNeedTipsColor() const;
  void DrawSolution(int color);

 private:
  std::vector<int> GetPathNode(int from, int to) const;
  LineChange Advance(int color, int cell);
  bool IsFarDot(int color, int cell) const;

  ConnectLevel level_;
  std::vector<int> dots_;
  std::vector<Line> lines_;
};

}  // namespace nook::hub
