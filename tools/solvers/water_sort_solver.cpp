#include "solvers/water_sort_solver.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <queue>
#include <tuple>

namespace nook::solvers {
namespace {

using namespace arcade::watersort;
using Tubes = std::vector<Tube>;

/// A position reached in the search, and how it was reached.
struct Position {
  Tubes tubes;
  int parent = -1;
  PourMove move;
  int pours = 0;
};

/// The same for positions that differ only in the order of their tubes.
std::vector<int> Fingerprint(const Tubes& tubes) {
  std::vector<int> codes;
  codes.reserve(tubes.size());
  for (const Tube& tube : tubes) {
    int code = 0;
    for (int color : tube) code = code * (kColorCount + 1) + color + 1;
    codes.push_back(code);
  }
  std::ranges::sort(codes);
  return codes;
}

/// Every band must be poured at least once, but for one bottom band of each colour.
int PoursAtLeast(const Tubes& tubes) {
  std::bitset<kColorCount> bottoms;
  size_t bands = 0;
  for (const Tube& tube : tubes) {
    if (!tube.empty()) bottoms.set(tube.front());
    bands += GetLiquidDatas(tube).size();
  }
  return static_cast<int>(bands - bottoms.count());
}

std::vector<PourMove> LegalMoves(const Tubes& tubes) {
  std::vector<PourMove> moves;
  for (int from = 0; from < std::ssize(tubes); ++from) {
    for (int to = 0; to < std::ssize(tubes); ++to) {
      if (from != to && PourAmount(tubes[from], tubes[to]) > 0) moves.push_back({from, to});
    }
  }
  return moves;
}

std::vector<PourMove> MovesTo(const std::vector<Position>& positions, int index) {
  std::vector<PourMove> moves;
  for (; positions[index].parent >= 0; index = positions[index].parent) {
    moves.push_back(positions[index].move);
  }
  std::ranges::reverse(moves);
  return moves;
}

}  // namespace

// An A* search. Of equally promising positions it follows the one that has come furthest.
std::optional<std::vector<PourMove>> SolveWaterSort(const Tubes& tubes) {
  std::vector<Position> positions{{tubes, -1, {}, 0}};
  std::map<std::vector<int>, int> fewest_pours{{Fingerprint(tubes), 0}};
  std::priority_queue<std::tuple<int, int, int>> frontier;  // -estimate, pours, position
  frontier.emplace(0, 0, 0);
  while (!frontier.empty()) {
    const auto [promise, pours, index] = frontier.top();
    frontier.pop();
    if (IsSorted(positions[index].tubes)) return MovesTo(positions, index);
    for (const PourMove& move : LegalMoves(positions[index].tubes)) {
      Position next{positions[index].tubes, index, move, pours + 1};
      Pour(next.tubes[move.from], next.tubes[move.to]);
      const auto [known, is_new] = fewest_pours.emplace(Fingerprint(next.tubes), next.pours);
      if (!is_new && known->second <= next.pours) continue;
      known->second = next.pours;
      frontier.emplace(-(next.pours + PoursAtLeast(next.tubes)), next.pours, positions.size());
      positions.push_back(std::move(next));
    }
  }
  return std::nullopt;
}

}  // namespace nook::solvers
