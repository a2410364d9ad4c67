#pragma once

#include <functional>

#include "hub/board/number_block.h"

namespace nook::hub {

/// The row of launch slots under the columns, with the next number waiting in the middle one. A
/// finger can slide that along the row and let go under a column.
class Launcher : public Node {
 public:
  static constexpr int kNoColumn = -1;

  Launcher(Vec2 pitch, Vec2 block_size);

  std::function<bool()> may_aim;
  /// The column that the finger is under, or kNoColumn.
  std::function<void(int)> on_aim;
  std::function<void(int)> on_launch;

  void ShowNext(int number);

 private:
  Vec2 CentreOf(int column) const;
  int ColumnAt(Vec2 world) const;
  void OnTouchMoveBox(Vec2 world);
  void onTouchEndBox(Vec2 world);

  Vec2 pitch_;
  NumberBlock* next_ = nullptr;
};

}  // namespace nook::hub
