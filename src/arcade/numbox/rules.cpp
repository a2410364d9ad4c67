/*
 * Holds the board and token queue of the number box, with no drawing or timing. A caller repeats
 * Fill until it reports no movement and then calls ClearALLMatch, whose gaps the next calls of
 * Fill close. AddNumber may come between any of these, since it finds its tile by id wherever that
 * has fallen.
 */
#include "arcade/numbox/rules.h"

#include "engine/base/lists.h"

namespace nook::arcade::numbox {
namespace {

constexpr int kRandMaxNum = 5;
constexpr int kStartTokens = 4;
constexpr int kLargestToken = 3;
/// With the tile itself, this many equal neighbours make a match.
constexpr int kNeighboursToMatch = 2;

constexpr Cell kAcross{1, 0};
constexpr Cell kUpwards{0, 1};

bool OnBoard(Cell cell) { return cell.x >= 0 && cell.x < kSide && cell.y >= 0 && cell.y < kSide; }

std::vector<Cell> Joined(std::vector<Cell> cells, const std::vector<Cell>& more) {
  cells.insert(cells.end(), more.begin(), more.end());
  return cells;
}

}  // namespace

Game::Game(Random& random) : random_(random) {
  for (int i = 0; i < kStartTokens; ++i) AddToken();
}

std::optional<Cell> Game::Find(int tile_id) const {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (At({x, y}).id == tile_id) return Cell{x, y};
    }
  }
  return std::nullopt;
}

// The id is raised before use, so the first is 1 and 0 stays the mark of an empty cell.
void Game::CreateNewNumber(Cell cell, int face) { Slot(cell) = {++last_id_, face}; }

bool Game::Fill() {
  bool moved = false;
  // Rows go from the bottom up, so a tile that falls makes room for the one above it. With only
  // row 0 empty, the whole column drops by one in a single pass; two gaps need two passes.
  for (int y = 1; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (At({x, y}).empty() || !At({x, y - 1}).empty()) continue;
      std::swap(Slot({x, y}), Slot({x, y - 1}));
      moved = true;
    }
  }
  for (int x = 0; x < kSide; ++x) {
    const Cell top{x, kSide - 1};
    if (!At(top).empty()) continue;
    CreateNewNumber(top, random_.Range(1, kRandMaxNum + 1));
    moved = true;
  }
  return moved;
}

void Game::ClearALLMatch() {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      std::vector<Cell> match = MatchNumber({x, y});
      // Clearing at once keeps the scan from finding the same cells again, so a row of three earns
      // one token, not three.
      for (Cell cell : match) Slot(cell) = {};
      if (!match.empty() && Count(tokens_) < kMaxTokens) AddToken();
    }
  }
}

// One equal neighbour to the right and one above add up to 2, which makes an L.
std::vector<Cell> Game::MatchNumber(Cell origin) const {
  if (At(origin).empty()) return {};
  const std::vector<Cell> row = EqualsBeside(origin, kAcross);
  const std::vector<Cell> column = EqualsBeside(origin, kUpwards);
  // A row, a column or an L: whichever it is, both of the tile's runs go.
  if (Count(row) + Count(column) < kNeighboursToMatch) return {};
  std::vector<Cell> match = Joined(Joined({origin}, row), column);
  if (!row.empty()) return match;
  // A bare column takes along the first row that crosses it.
  for (Cell cell : column) {
    const std::vector<Cell> crossing = EqualsBeside(cell, kAcross);
    if (Count(crossing) >= kNeighboursToMatch) return Joined(match, crossing);
  }
  return match;
}

std::optional<int> Game::AddNumber(int tile_id) {
  const std::optional<Cell> cell = Find(tile_id);
  if (!cell || tokens_.empty()) return std::nullopt;
  const int sum = At(*cell).face + tokens_.front();
  // Only the face is capped: 19 + 3 leaves a tile of 20 but returns 22.
  Slot(*cell).face = std::min(sum, kHighestFace);
  tokens_.erase(tokens_.begin());
  return sum;
}

void Game::AddToken() { tokens_.push_back(random_.Range(1, kLargestToken + 1)); }

std::vector<Cell> Game::EqualsBeside(Cell origin, Cell step) const {
  std::vector<Cell> equals;
  for (int direction : {-1, 1}) {
    for (int distance = direction;; distance += direction) {
      const Cell cell{origin.x + step.x * distance, origin.y + step.y * distance};
      // An empty cell has face 0, so it ends a run of numbered tiles just as the edge does.
      if (!OnBoard(cell) || At(cell).face != At(origin).face) break;
      equals.push_back(cell);
    }
  }
  return equals;
}

}  // namespace nook::arcade::numbox
