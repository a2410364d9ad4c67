#include "solvers/connect_solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

// The board is filled cell by cell in reading order. All that the remaining cells need to know
// about the filled ones is which lines cross the frontier between the two, so partial fillings with
// the same frontier are counted together.

namespace nook::solvers {
namespace {

constexpr int kSeveral = 2;

// What crosses one edge of the frontier: nothing, the left or right end of a stretch that has not
// reached a dot yet (such stretches nest like brackets), or a line that comes from a dot.
constexpr int kNoLine = 0;
constexpr int kOpening = 1;
constexpr int kClosing = 2;

int LineOfColor(int color) { return kClosing + color; }
bool IsLoose(int line) { return line == kOpening || line == kClosing; }

// The edges between filled and unfilled cells, left to right, four bits each.
struct Frontier {
  static constexpr int kBits = 4;
  static constexpr std::uint64_t kMask = (1U << kBits) - 1;

  std::uint64_t edges = 0;

  int At(int edge) const { return static_cast<int>((edges >> (kBits * edge)) & kMask); }

  Frontier With(int edge, int line) const {
    const int shift = kBits * edge;
    return {(edges & ~(kMask << shift)) | (static_cast<std::uint64_t>(line) << shift)};
  }

  // The edge where the loose stretch at `edge` comes out again.
  int OtherEnd(int edge) const {
    const int own = At(edge);
    const int direction = own == kOpening ? 1 : -1;
    for (int depth = 1; depth > 0;) {
      edge += direction;
      if (IsLoose(At(edge))) depth += At(edge) == own ? 1 : -1;
    }
    return edge;
  }
};

using Counts = std::unordered_map<std::uint64_t, int>;

// Fills one cell in every possible way. Edge `column` is the cell's left side before and its lower
// side after; edge `column + 1` is its upper side before and its right side after.
class CellFiller {
 public:
  CellFiller(int column, int dot, bool can_go_right, bool can_go_down)
      : left_(column),
        up_(column + 1),
        dot_(dot),
        can_go_right_(can_go_right),
        can_go_down_(can_go_down) {}

  Counts Fill(const Counts& before) {
    for (const auto& [edges, count] : before) {
      count_ = count;
      if (dot_ != 0) {
        FillDot({edges});
      } else {
        FillPlainCell({edges});
      }
    }
    return std::move(after_);
  }

 private:
  void FillDot(Frontier frontier) {
    const bool from_left = frontier.At(left_) != kNoLine;
    const bool from_above = frontier.At(up_) != kNoLine;
    if (from_left && from_above) return;
    if (from_left || from_above) {
      Meet(frontier, from_left ? left_ : up_, LineOfColor(dot_));
    } else {
      Leave(frontier, LineOfColor(dot_));
    }
  }

  void FillPlainCell(Frontier frontier) {
    const int left = frontier.At(left_);
    const int up = frontier.At(up_);
    if (left == kNoLine && up == kNoLine) {
      if (can_go_right_ && can_go_down_) Keep(frontier.With(left_, kOpening).With(up_, kClosing));
    } else if (left == kNoLine || up == kNoLine) {
      Leave(Cleared(frontier), std::max(left, up));
    } else if (!IsLoose(left)) {
      Meet(frontier, up_, left);
    } else if (!IsLoose(up)) {
      Meet(frontier, left_, up);
    } else {
      JoinLooseStretches(frontier);
    }
  }

  // A coloured line meets whatever comes in at `edge`.
  void Meet(Frontier frontier, int edge, int line) {
    if (IsLoose(frontier.At(edge))) {
      Keep(Cleared(frontier).With(frontier.OtherEnd(edge), line));
    } else if (frontier.At(edge) == line) {
      Keep(Cleared(frontier));
    }
  }

  void JoinLooseStretches(Frontier frontier) {
    const int first = frontier.OtherEnd(left_);
    const int second = frontier.OtherEnd(up_);
    const bool closes_a_ring = first == up_;
    if (closes_a_ring) return;
    Keep(Cleared(frontier)
             .With(std::min(first, second), kOpening)
             .With(std::max(first, second), kClosing));
  }

  void Leave(Frontier frontier, int line) {
    if (can_go_down_) Keep(frontier.With(left_, line));
    if (can_go_right_) Keep(frontier.With(up_, line));
  }

  Frontier Cleared(Frontier frontier) const {
    return frontier.With(left_, kNoLine).With(up_, kNoLine);
  }

  void Keep(Frontier frontier) {
    // After the last cell of a row the frontier moves on to the left side of the next row.
    const std::uint64_t edges = can_go_right_ ? frontier.edges : frontier.edges << Frontier::kBits;
    int& count = after_[edges];
    count = std::min(kSeveral, count + count_);
  }

  int left_;
  int up_;
  int dot_;
  bool can_go_right_;
  bool can_go_down_;
  int count_ = 0;
  Counts after_;
};

}  // namespace

int CountConnectSolutions(const std::vector<int>& dots, int columns) {
  const int cells = static_cast<int>(dots.size());
  Counts counts{{0, 1}};
  for (int cell = 0; cell < cells; ++cell) {
    const int column = cell % columns;
    counts =
        CellFiller(column, dots[cell], column + 1 < columns, cell + columns < cells).Fill(counts);
  }
  return counts[0];
}

}  // namespace nook::solvers
