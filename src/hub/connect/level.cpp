/*
 * Turns the stored form of a line puzzle into solved lines and back. The stored text gives each
 * cell, row by row, a colour and a step, with step 0 for both dots of a colour. Parse checks sizes
 * and ranges first, then ReadLine puts the cells of each colour in order from dot to dot; input
 * that fails a check is refused through Require.
 */
#include "hub/connect/level.h"

#include <cstdlib>

#include "engine/base/grid.h"
#include "engine/base/json.h"
#include "engine/base/lists.h"

namespace nook::hub {
namespace {

constexpr int kLongestSide = 15;
constexpr int kDotsPerColor = 2;

/// A pair of `Maps`: a colour, then a step.
using Pair = std::vector<int>;

bool IsUnbroken(const ConnectLevel& level, const Line& line) {
  // Searches for the first two successive cells that do not touch; finding none means that the
  // line is whole.
  const auto apart = [&](int cell, int next) { return !level.AreNeighbours(cell, next); };
  return std::ranges::adjacent_find(line, apart) == line.end();
}

Line ReadLine(const ConnectLevel& level, const std::vector<Pair>& pairs, int color) {
  Line line;
  for (int cell = 0; cell < Count(pairs); ++cell) {
    if (pairs[cell].front() == color) line.push_back(cell);
  }
  const auto step_of = [&](int cell) { return pairs[cell].back(); };
  // This also guarantees at least two cells, which the rotation and line[1] below rely on.
  Require(std::ranges::count(line, 0, step_of) == kDotsPerColor, "colour {} needs two dots", color);

  // Sorting puts both dots first. The one that step 1 touches stays there; the other goes last.
  std::ranges::stable_sort(line, {}, step_of);
  // With dots 0 and 2 and step 1 on cell 1, the sorted cells 0, 2, 1 become 0, 1, 2.
  std::rotate(line.begin() + 1, line.begin() + kDotsPerColor, line.end());
  const std::vector<int> around = level.GetAroundNode(line[1]);
  // If step 1 touches both dots, the line starts at the one that GetAroundNode lists first.
  const bool far_dot_met_first =
      Has(around, line.back()) && IndexOf(around, line.back()) < IndexOf(around, line.front());
  if (far_dot_met_first) std::swap(line.front(), line.back());
  // If that start leaves a gap, the dots are tried the other way round before the line is refused.
  if (!IsUnbroken(level, line)) std::swap(line.front(), line.back());
  Require(IsUnbroken(level, line), "the line of colour {} is broken", color);
  return line;
}

}  // namespace

ConnectLevel ConnectLevel::Parse(const LevelModel& record) {
  const auto is_side = [](int cells) { return cells >= 1 && cells <= kLongestSide; };
  Require(is_side(record.Row) && is_side(record.Col), "a board cannot be {} by {}", record.Row,
          record.Col);
  ConnectLevel level{.rows = record.Row, .columns = record.Col, .solution = {}};

  const auto pairs = Json::Parse(record.Maps).As<std::vector<Pair>>();
  Require(Count(pairs) == level.size(), "there are {} cells, not {}", Count(pairs), level.size());
  for (const Pair& pair : pairs) {
    Require(Count(pair) == 2, "a cell is not a pair of colour and step");
    // With each colour inside 1 to Target, the lines gathered below leave no cell out.
    Require(pair.front() >= 1 && pair.front() <= record.Target && pair.back() >= 0,
            "a cell cannot have colour {} and step {}", pair.front(), pair.back());
  }
  for (int color = 1; color <= record.Target; ++color) {
    level.solution.push_back(ReadLine(level, pairs, color));
  }
  return level;
}

std::string ConnectLevel::ToMaps() const {
  std::vector<Pair> pairs(size());
  for (int color = 1; color <= Count(solution); ++color) {
    const Line& line = solution[color - 1];
    for (int step = 0; step < Count(line); ++step) pairs[line[step]] = {color, step};
    pairs[line.back()] = {color, 0};
  }
  return Json(pairs).Dump();
}

std::vector<int> ConnectLevel::GetAroundNode(int cell) const {
  std::vector<int> around;
  // The order above, right, below, left matters, as ReadLine settles ties by it. The column tests
  // keep rows apart: with five columns, cell 4 has no neighbour 5.
  if (cell >= columns) around.push_back(cell - columns);
  if (cell % columns < columns - 1) around.push_back(cell + 1);
  if (cell + columns < size()) around.push_back(cell + columns);
  if (cell % columns > 0) around.push_back(cell - 1);
  return around;
}

bool ConnectLevel::AreNeighbours(int cell, int other) const {
  return ShareAnEdge(cell, other, columns);
}

std::vector<int> ConnectLevel::Dots() const {
  // Cells without a dot keep the initial 0, which is no colour.
  std::vector<int> dots(size());
  for (int color = 1; color <= Count(solution); ++color) {
    dots[solution[color - 1].front()] = color;
    dots[solution[color - 1].back()] = color;
  }
  return dots;
}

}  // namespace nook::hub
