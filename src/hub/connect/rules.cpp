/*
 * Keeps one line of cells for each colour and turns touches into changes of those lines. A press
 * starts or cuts a line, a drag finds a route and feeds it cell by cell to Advance, and a release
 * or a hint goes through Advance as well. That step cuts whatever line it meets, so a cell lies in
 * one line at most, which the victory count relies on.
 */
#include "hub/connect/rules.h"

#include "hub/board/a_star.h"

namespace nook::hub {

// Members are initialised in the order of their declaration, so level_ is filled before dots_ and
// lines_ read it.
LineBoard::LineBoard(ConnectLevel level)
    : level_(std::move(level)), dots_(level_.Dots()), lines_(level_.solution.size()) {}

int LineBoard::ColorAt(int cell) const {
  for (int color = 1; color <= colors(); ++color) {
    if (Has(line(color), cell)) return color;
  }
  return dots_[cell];
}

bool LineBoard::CheckIsConnected(int color) const {
  return !line(color).empty() && IsFarDot(color, line(color).back());
}

bool LineBoard::AreAllConnected() const {
  for (int color = 1; color <= colors(); ++color) {
    if (!CheckIsConnected(color)) return false;
  }
  return true;
}

bool LineBoard::CheckIsVictory() const {
  // No cell is in two lines, so the sum reaches the board size, 25 on a 5 by 5 board, only when no
  // cell is empty.
  int covered = 0;
  for (const Line& each : lines_) covered += Count(each);
  return covered == level_.size() && AreAllConnected();
}

int LineBoard::Press(int cell) {
  const int color = ColorAt(cell);
  if (color == 0) return 0;
  Line& pressed = lines_[color - 1];
  if (IsDot(cell)) {
    pressed = {cell};
  } else {
    // With the line {0, 1, 2, 3}, a touch on 2 keeps {0, 1, 2}.
    pressed.resize(IndexOf(pressed, cell) + 1);
  }
  return color;
}

LineChange LineBoard::DragTo(int color, int cell) {
  if (line(color).empty() || CheckIsConnected(color)) return LineChange::kNone;
  const std::vector<int> route = GetPathNode(line(color).back(), cell);
  LineChange change = LineChange::kNone;
  // Step 0 is the line's own end. The strongest change is reported, in the order of the enum.
  for (int step = 1; step < Count(route); ++step) {
    change = std::max(change, Advance(color, route[step]));
  }
  return change;
}

LineChange LineBoard::Release(int color, int cell) {
  if (line(color).empty() || line(color).back() != cell || IsDot(cell)) return LineChange::kNone;
  for (const int neighbour : level_.GetAroundNode(cell)) {
    if (IsFarDot(color, neighbour)) return Advance(color, neighbour);
  }
  return LineChange::kNone;
}

int LineBoard::GetNeedTipsColor() const {
  for (int color = 1; color <= colors(); ++color) {
    for (int cell = 0; cell < level_.size(); ++cell) {
      if (Has(level_.solution[color - 1], cell) != (ColorAt(cell) == color)) return color;
    }
  }
  return 0;
}

void LineBoard::DrawSolution(int color) {
  const Line& solution = level_.solution[color - 1];
  Press(solution.front());
  for (int step = 1; step < Count(solution); ++step) Advance(color, solution[step]);
}

std::vector<int> LineBoard::GetPathNode(int from, int to) const {
  Grid grid(level_.columns, level_.rows);
  for (int cell = 0; cell < level_.size(); ++cell) {
    // Dots are walls except for the target, so a route can join or be refused at its last cell
    // only.
    grid.setWalk(grid.PositionOf(cell), !IsDot(cell) || cell == to);
  }
  return AStar(grid).FindCells(from, to);
}

/// Moves the end of a line onto a neighbouring cell.
LineChange LineBoard::Advance(int color, int cell) {
  if (IsDot(cell) && !IsFarDot(color, cell)) return LineChange::kNone;
  if (const int crossed = ColorAt(cell); crossed != 0 && !IsDot(cell)) {
    Line& cut = lines_[crossed - 1];
    // Cut before adding: with the line's own colour both are the same vector, and {0, 1, 2, 3} led
    // back to 2 becomes {0, 1} and then {0, 1, 2}.
    cut.resize(IndexOf(cut, cell));
    lines_[color - 1].push_back(cell);
    return crossed == color ? LineChange::kShortened : LineChange::kExtended;
  }
  lines_[color - 1].push_back(cell);
  return IsDot(cell) ? LineChange::kJoined : LineChange::kExtended;
}

bool LineBoard::IsFarDot(int color, int cell) const {
  return dots_[cell] == color && cell != line(color).front();
}

}  // namespace nook::hub
