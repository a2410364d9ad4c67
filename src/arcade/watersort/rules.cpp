/*
 * Works out pours and wins on plain colour lists whose last element is the top unit, with the size
 * of the top band behind each decision.
 */
#include "arcade/watersort/rules.h"

#include <algorithm>

namespace nook::arcade::watersort {
namespace {

int Units(const Tube& tube) { return static_cast<int>(tube.size()); }

// For {1, 2, 2} this is 2. An empty tube gives 0, as the predicate that reads back() is then not
// called.
int TopBandUnits(const Tube& tube) {
  const auto differs = [&](int color) { return color != tube.back(); };
  return static_cast<int>(std::find_if(tube.rbegin(), tube.rend(), differs) - tube.rbegin());
}

}  // namespace

std::vector<LiquidData> GetLiquidDatas(const Tube& tube) {
  std::vector<LiquidData> bands;
  for (int color : tube) {
    if (bands.empty() || bands.back().groupId != color) bands.push_back({color, 0});
    bands.back().value += 1;
  }
  return bands;
}

int PourAmount(const Tube& from, const Tube& to) {
  if (from.empty() || (!to.empty() && to.back() != from.back())) return 0;
  // Two matching units over a tube of three move only one, as 4 - 3 = 1.
  return std::min(TopBandUnits(from), kCapacity - Units(to));
}

int Pour(Tube& from, Tube& to) {
  const int amount = PourAmount(from, to);
  // The copy comes before the erase, and the two must be different tubes, since insert may not
  // read from its own vector.
  to.insert(to.end(), from.end() - amount, from.end());
  from.erase(from.end() - amount, from.end());
  return amount;
}

bool IsComplete(const Tube& tube) { return TopBandUnits(tube) == kCapacity; }

bool IsSorted(const std::vector<Tube>& tubes) {
  std::vector<int> seen;
  for (const Tube& tube : tubes) {
    if (tube.empty()) continue;
    if (TopBandUnits(tube) != Units(tube) || std::ranges::count(seen, tube.back()) > 0) {
      return false;
    }
    seen.push_back(tube.back());
  }
  return true;
}

}  // namespace nook::arcade::watersort
