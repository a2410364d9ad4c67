#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kits/drag_and_drop.h"
#include "games/words_timed/common/marker_grid.h"

namespace nook::words_timed {

/// A board is built of cells this large, and then scaled to its room.
inline constexpr Vec2 kCellSize{140, 148};
inline constexpr float kCellGap = 12;

/// The room for a board, in `parent`. Returns the drop zone, into which the cells go.
Node& AddBoardZone(Node& parent, Layout layout, float max_scale = 1.3f);
/// A letter that is part of the question.
ui::Tile& AddGivenCell(Node& parent, std::string letter);

/// The slots of one board, numbered as they are added and named "Slot 0", "Slot 1" and so on. It
/// knows which the player touched last, since that is the one a hint is for.
class Slots {
 public:
  /// `on_changed` runs when a tile has landed or was lifted.
  explicit Slots(Action on_changed) : on_changed_(std::move(on_changed)) {}
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;

  DropItemController& Add(Node& parent, Vec2 size = kCellSize);
  /// A black cell, a given letter or a slot, as the grid has it.
  Node& Add(Node& parent, const MarkerGrid::Cell& cell);
  /// Forgets them all, for a new board.
  void Clear();

  DropItemController& operator[](int number) const { return *slots_[number]; }
  int count() const { return static_cast<int>(slots_.size()); }
  /// What lies in each; an empty text for a free one.
  Texts letters() const;
  bool full() const;

  /// The slot touched last, or the first while none was.
  int selected() const { return touched_.value_or(0); }
  bool any_touched() const { return touched_.has_value(); }

  // These show hints, and return whether there was anything to show. Each Can...() says so
  // beforehand.
  bool HintSelected(const std::string& text);
  bool CanHintSelected(const std::string& text) const { return !text.empty(); }
  /// Refuses the slot that had the last hint.
  bool HintSelectedOnce(const std::string& text);
  bool CanHintSelectedOnce(const std::string& text) const;
  bool HintEach(const std::vector<int>& numbers, const Texts& texts);
  static bool CanHintEach(const std::vector<int>& numbers, const Texts& texts);

 private:
  /// A slot was touched: it lights up, and is the one for the next hint.
  void SelectedRowIndex(int number);

  Action on_changed_;
  std::vector<DropItemController*> slots_;
  std::optional<int> touched_;
  std::optional<int> last_hinted_;
};

/// Marks a slot as one that spells a hidden word, with or without its tile.
void PaintGreen(DropItemController& slot);

}  // namespace nook::words_timed
