// Makes the CONNECT levels and their categories. A board is cut into lines that nowhere touch
// themselves, and kept when the solver finds no other way to join its dots.

#include <set>

#include "engine/base/lists.h"
#include "hub/connect/level.h"
#include "makers/maker.h"
#include "solvers/connect_solver.h"

namespace nook::makers {
namespace {

using hub::ConnectLevel;
using hub::Line;

constexpr int kFirstCategory = 301;
constexpr int kLevelsPerCategory = 30;
constexpr int kAward = 5;
constexpr int kShortestLine = 3;

/// The fewer colours share a board, the longer and less obvious their lines are.
struct Category {
  int side;
  int most_colors;
  int fewest_colors;
};
constexpr Category kCategories[] = {{5, 6, 4}, {6, 7, 4}, {7, 8, 5}, {8, 9, 6}, {9, 10, 7}};

/// The guide's four steps are written for these lines, in this order.
ConnectLevel GuideLevel() {
  return {.rows = 5,
          .columns = 5,
          .solution = {{19, 24, 23, 22, 21, 20, 15},
                       {16, 11, 6, 7, 8},
                       {13, 14, 9, 4, 3, 2, 1, 0, 5, 10},
                       {12, 17, 18}}};
}

bool TouchesItself(const ConnectLevel& level, const Line& line) {
  for (int step = 0; step < Count(line); ++step) {
    for (int later = step + 2; later < Count(line); ++later) {
      if (level.AreNeighbours(line[step], line[later])) return true;
    }
  }
  return false;
}

/// One end of a random line takes over a neighbouring cell, and usually all that follows it on the
/// line it belonged to. Lines vanish that way until only `colors` are left.
void GrowOneLine(ConnectLevel& level, int colors, Random& random) {
  std::vector<Line>& lines = level.solution;
  Line& taker = lines[random.Index(lines)];
  if (random.Chance(0.5f)) std::ranges::reverse(taker);
  const int cell = random.Pick(level.GetAroundNode(taker.back()));
  if (Has(taker, cell)) return;

  Line& giver = *std::ranges::find_if(lines, [cell](const Line& line) { return Has(line, cell); });
  if (random.Chance(0.5f)) std::ranges::reverse(giver);
  const auto first = std::ranges::find(giver, cell);
  const auto last = first == giver.begin() && random.Chance(0.5f) ? first + 1 : giver.end();
  Line grown = taker;
  grown.insert(grown.end(), first, last);
  const bool takes_all = last - first == Count(giver);
  if (TouchesItself(level, grown) || (takes_all && Count(lines) == colors)) return;

  taker = std::move(grown);
  giver.erase(first, last);
  std::erase(lines, Line{});
}

ConnectLevel CutBoard(int side, int colors, Random& random) {
  ConnectLevel level{.rows = side, .columns = side, .solution = {}};
  for (int cell = 0; cell < level.size(); ++cell) level.solution.push_back({cell});
  const auto too_short = [](const Line& line) { return Count(line) < kShortestLine; };
  while (Count(level.solution) > colors || std::ranges::any_of(level.solution, too_short)) {
    GrowOneLine(level, colors, random);
  }
  random.Shuffle(level.solution);
  return level;
}

/// The pairs of dots in a form that is the same for a board's turned and mirrored copies.
std::set<std::set<int>> Fingerprint(const ConnectLevel& level) {
  const int side = level.columns;
  const auto turned = [side](int cell) { return cell % side * side + (side - 1 - cell / side); };
  const auto mirrored = [side](int cell) { return cell % side * side + cell / side; };
  std::vector<Line> lines = level.solution;
  std::set<std::set<std::set<int>>> views;
  for (int view = 0; view < 8; ++view) {
    std::set<std::set<int>> pairs;
    for (Line& line : lines) {
      for (int& cell : line) cell = view == 4 ? mirrored(cell) : turned(cell);
      pairs.insert(std::set{line.front(), line.back()});
    }
    views.insert(pairs);
  }
  return *views.begin();
}

/// Detours and bends are what a player has to find; a straight line draws itself.
int Difficulty(const ConnectLevel& level) {
  int difficulty = 0;
  for (const Line& line : level.solution) {
    const int distance = std::abs(line.front() / level.columns - line.back() / level.columns) +
                         std::abs(line.front() % level.columns - line.back() % level.columns);
    difficulty += Count(line) - 1 - distance;
    for (int step = 2; step < Count(line); ++step) {
      if (line[step] - line[step - 1] != line[step - 1] - line[step - 2]) ++difficulty;
    }
  }
  return difficulty;
}

std::vector<ConnectLevel> MakeCategory(const Category& category, Random& random) {
  std::set<std::set<std::set<int>>> seen{Fingerprint(GuideLevel())};
  std::vector<ConnectLevel> levels;
  const int color_counts = category.most_colors - category.fewest_colors + 1;
  while (Count(levels) < kLevelsPerCategory) {
    const int colors = category.most_colors - Count(levels) * color_counts / kLevelsPerCategory;
    ConnectLevel level = CutBoard(category.side, colors, random);
    if (solvers::CountConnectSolutions(level.Dots(), level.columns) != 1) continue;
    if (seen.insert(Fingerprint(level)).second) levels.push_back(std::move(level));
  }
  std::ranges::stable_sort(levels, {}, Difficulty);
  return levels;
}

/// IDs run on within a category: 30001 to 30030, then 30101 to 30130, and so on.
int LevelId(int category, int position) { return hub::kGuideLevel + 100 * category + position; }

int NextLevelId(int category, int position) {
  if (position + 1 < kLevelsPerCategory) return LevelId(category, position + 1);
  // The last level of all leads back to the start, past the guide.
  return category + 1 < Count(kCategories) ? LevelId(category + 1, 0) : LevelId(0, 1);
}

void MakeConnect(Workshop& workshop) {
  Json categories = Json::Array();
  std::vector<hub::LevelModel> records;
  for (int category = 0; category < Count(kCategories); ++category) {
    std::vector<ConnectLevel> levels = MakeCategory(kCategories[category], workshop.random());
    if (category == 0) levels.front() = GuideLevel();
    categories.Push(Json::Object(
        {{"ID", kFirstCategory + category}, {"Star", category + 1}, {"Count", Count(levels)}}));
    for (int position = 0; position < Count(levels); ++position) {
      const ConnectLevel& level = levels[position];
      records.push_back({.ID = LevelId(category, position),
                         .Next = NextLevelId(category, position),
                         .Level = position + 1,
                         .G003 = kFirstCategory + category,
                         .Row = level.rows,
                         .Col = level.columns,
                         .Target = Count(level.solution),
                         .Maps = level.ToMaps(),
                         .Award = kAward});
    }
  }
  workshop.WriteJson("hub/Config/G003.json", categories);
  workshop.WriteJson("hub/Config/G00301.json", records);
}

const Maker kMaker("connect", MakeConnect);

}  // namespace
}  // namespace nook::makers
