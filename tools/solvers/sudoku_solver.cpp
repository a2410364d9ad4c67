#include "solvers/sudoku_solver.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace nook::solvers {
namespace {

using namespace arcade::sudoku;

/// A set of up to nine things: digits, or places in a row, column or box.
using Bits = unsigned;
using Unit = std::array<int, kSide>;
using NineSets = std::array<Bits, kSide>;

constexpr Bits kAllNine = (1U << kSide) - 1;
constexpr int kFirstRow = 0;
constexpr int kFirstColumn = kSide;
constexpr int kFirstBox = 2 * kSide;
constexpr int kUnitCount = 3 * kSide;

/// The cells of the nine rows, then of the columns, then of the boxes.
constexpr auto kUnits = [] {
  std::array<Unit, kUnitCount> units{};
  std::array<int, kUnitCount> filled{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (int unit : {RowOf(cell), kFirstColumn + ColumnOf(cell), kFirstBox + BoxOf(cell)}) {
      units[unit][filled[unit]++] = cell;
    }
  }
  return units;
}();

constexpr Bits Bit(int index) { return 1U << index; }

constexpr bool InUnit(int cell, int unit) {
  return unit == RowOf(cell) || unit == kFirstColumn + ColumnOf(cell) ||
         unit == kFirstBox + BoxOf(cell);
}

/// Finds `size` of the sets that hold only `size` members between them, and calls `strike` for
/// each member that this denies to another set. Returns whether there was any.
template <typename Strike>
bool StrikeOutsideClosedGroup(const NineSets& sets, int size, Strike strike) {
  for (Bits group = 1; group <= kAllNine; ++group) {
    if (std::popcount(group) != size) continue;
    Bits members = 0;
    for (int i = 0; i < kSide; ++i) {
      if (group & Bit(i)) members |= sets[i] == 0 ? kAllNine : sets[i];
    }
    if (std::popcount(members) != size) continue;
    bool struck = false;
    for (int i = 0; i < kSide; ++i) {
      if (group & Bit(i)) continue;
      for (Bits denied = sets[i] & members; denied != 0; denied &= denied - 1) {
        strike(i, std::countr_zero(denied));
        struck = true;
      }
    }
    if (struck) return true;
  }
  return false;
}

/// A grid with every digit that is still possible pencilled in. Digits count from 0 here.
/// Each technique takes one step, and returns whether it found one.
class Pencilled {
 public:
  explicit Pencilled(const Grid& grid) {
    notes_.fill(kAllNine);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (grid[cell] != 0) Place(cell, grid[cell] - 1);
    }
  }

  bool solved() const { return std::ranges::find(open_, true) == open_.end(); }

  int CountSolutions(int limit) const {
    if (solved()) return 1;
    const int cell = TightestCell();
    int found = 0;
    for (Bits digits = notes_[cell]; digits != 0 && found < limit; digits &= digits - 1) {
      Pencilled next = *this;
      next.Place(cell, std::countr_zero(digits));
      found += next.CountSolutions(limit - found);
    }
    return found;
  }

  bool OnlyPlaceInBox() { return OnlyPlace(kFirstBox, kUnitCount); }
  bool OnlyPlaceInLine() { return OnlyPlace(kFirstRow, kFirstBox); }
  bool Pair() { return Subset(2); }
  bool Triple() { return Subset(3); }
  bool XWing() { return Fish(2); }
  bool Swordfish() { return Fish(3); }

  bool OnlyDigitForCell() {
    const int cell = TightestCell();
    if (!std::has_single_bit(notes_[cell])) return false;
    Place(cell, std::countr_zero(notes_[cell]));
    return true;
  }

  bool LockedDigit() {
    for (int box = kFirstBox; box < kUnitCount; ++box) {
      for (int line = kFirstRow; line < kFirstBox; ++line) {
        if (StrikeLocked(box, line) || StrikeLocked(line, box)) return true;
      }
    }
    return false;
  }

  bool XyWing() {
    std::vector<int> pairs;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (std::popcount(notes_[cell]) == 2) pairs.push_back(cell);
    }
    for (int pivot : pairs) {
      for (int a : pairs) {
        const auto is_other_wing = [&](int b) { return StrikeWing(pivot, a, b); };
        if (ArePeers(pivot, a) && std::ranges::any_of(pairs, is_other_wing)) return true;
      }
    }
    return false;
  }

 private:
  void Place(int cell, int digit) {
    for (int unit : {RowOf(cell), kFirstColumn + ColumnOf(cell), kFirstBox + BoxOf(cell)}) {
      for (int peer : kUnits[unit]) Strike(peer, Bit(digit));
    }
    notes_[cell] = 0;
    open_[cell] = false;
  }

  bool Strike(int cell, Bits digits) {
    const bool had_any = (notes_[cell] & digits) != 0;
    notes_[cell] &= ~digits;
    return had_any;
  }

  /// The open cell with the fewest possible digits.
  int TightestCell() const {
    int best = 0;
    int fewest = kSide + 1;
    for (int cell = 0; cell < kCellCount && fewest > 1; ++cell) {
      if (!open_[cell] || std::popcount(notes_[cell]) >= fewest) continue;
      best = cell;
      fewest = std::popcount(notes_[cell]);
    }
    return best;
  }

  Bits PlacesOf(int digit, int unit) const {
    Bits places = 0;
    for (int i = 0; i < kSide; ++i) {
      if (notes_[kUnits[unit][i]] & Bit(digit)) places |= Bit(i);
    }
    return places;
  }

  bool OnlyPlace(int first_unit, int end_unit) {
    for (int unit = first_unit; unit < end_unit; ++unit) {
      for (int digit = 0; digit < kSide; ++digit) {
        const Bits places = PlacesOf(digit, unit);
        if (!std::has_single_bit(places)) continue;
        Place(kUnits[unit][std::countr_zero(places)], digit);
        return true;
      }
    }
    return false;
  }

  /// Digits that `home` can hold only where it crosses `crossed` leave the rest of `crossed`.
  bool StrikeLocked(int home, int crossed) {
    Bits inside = 0;
    Bits outside = 0;
    for (int cell : kUnits[home]) (InUnit(cell, crossed) ? inside : outside) |= notes_[cell];
    bool struck = false;
    for (int cell : kUnits[crossed]) {
      if (!InUnit(cell, home)) struck |= Strike(cell, inside & ~outside);
    }
    return struck;
  }

  /// Naked subsets (so many cells, so many digits) and hidden ones (the other way round).
  bool Subset(int size) {
    for (int unit = 0; unit < kUnitCount; ++unit) {
      NineSets digits_by_place{};
      NineSets places_by_digit{};
      for (int i = 0; i < kSide; ++i) {
        digits_by_place[i] = notes_[kUnits[unit][i]];
        places_by_digit[i] = PlacesOf(i, unit);
      }
      const auto naked = [&](int place, int digit) { Strike(kUnits[unit][place], Bit(digit)); };
      const auto hidden = [&](int digit, int place) { naked(place, digit); };
      if (StrikeOutsideClosedGroup(digits_by_place, size, naked)) return true;
      if (StrikeOutsideClosedGroup(places_by_digit, size, hidden)) return true;
    }
    return false;
  }

  /// So many lines that hold a digit only within so many crossing lines.
  bool Fish(int size) {
    for (int digit = 0; digit < kSide; ++digit) {
      for (int first : {kFirstRow, kFirstColumn}) {
        NineSets places{};
        for (int line = 0; line < kSide; ++line) places[line] = PlacesOf(digit, first + line);
        const auto strike = [&](int line, int at) { Strike(kUnits[first + line][at], Bit(digit)); };
        if (StrikeOutsideClosedGroup(places, size, strike)) return true;
      }
    }
    return false;
  }

  /// A pivot XY that sees XZ and YZ: one of those two is Z, so no cell that sees both can be.
  bool StrikeWing(int pivot, int a, int b) {
    if (!ArePeers(pivot, b) || (notes_[a] ^ notes_[b]) != notes_[pivot]) return false;
    bool struck = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (ArePeers(cell, a) && ArePeers(cell, b)) struck |= Strike(cell, notes_[a] & notes_[b]);
    }
    return struck;
  }

  std::array<Bits, kCellCount> notes_{};
  std::array<bool, kCellCount> open_ = [] {
    std::array<bool, kCellCount> all{};
    all.fill(true);
    return all;
  }();
};

struct Move {
  bool (Pencilled::*apply)();
  Technique technique;
  int effort;
};

constexpr std::array<Move, 9> kMovesEasiestFirst{{
    {&Pencilled::OnlyPlaceInBox, Technique::kScanning, 1},
    {&Pencilled::OnlyPlaceInLine, Technique::kSingles, 4},
    {&Pencilled::OnlyDigitForCell, Technique::kSingles, 6},
    {&Pencilled::LockedDigit, Technique::kPairs, 12},
    {&Pencilled::Pair, Technique::kPairs, 18},
    {&Pencilled::Triple, Technique::kWings, 30},
    {&Pencilled::XWing, Technique::kWings, 35},
    {&Pencilled::XyWing, Technique::kWings, 40},
    {&Pencilled::Swordfish, Technique::kWings, 60},
}};

}  // namespace

int CountSolutions(const Grid& grid, int limit) { return Pencilled(grid).CountSolutions(limit); }

SudokuGrade GradeSudoku(const Grid& grid) {
  Pencilled board(grid);
  SudokuGrade grade;
  while (!board.solved()) {
    const auto made = std::ranges::find_if(kMovesEasiestFirst,
                                           [&](const Move& move) { return (board.*move.apply)(); });
    if (made == kMovesEasiestFirst.end()) return {Technique::kGuessing, grade.effort};
    grade.hardest = std::max(grade.hardest, made->technique);
    grade.effort += made->effort;
  }
  return grade;
}

}  // namespace nook::solvers
