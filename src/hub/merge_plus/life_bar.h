#pragma once

#include <functional>
#include <vector>

#include "hub/board/number_block.h"

namespace nook::hub {

/// The numbers waiting to be played, in a queue that moves up to the right. The first, named
/// "Life", can be dragged; it rides above the finger so that it stays in sight.
class LifeBar : public Box {
 public:
  static constexpr Vec2 kSize{984, 220};
  static constexpr float kDragLift = 100;
  static constexpr float kFlightSeconds = 0.2f;

  LifeBar();

  /// In the bar's own space.
  static Vec2 SlotPosition(int slot);

  std::function<bool()> may_drag;
  /// With true when the first number starts to move, and with false when it is let go.
  std::function<void(bool)> on_dragging;
  /// Told where in the world the first number was dropped. Unless it is played, it goes back.
  std::function<void(Vec2)> on_drop;

  /// Shows these numbers and nothing else. Zeros are empty slots.
  void InitLife(const std::vector<int>& numbers);
  /// Puts a number at the end of the queue.
  void AddNewLife(int number);
  int count() const;
  /// Null when the bar is empty.
  NumberBlock* first() const { return lives_.empty() ? nullptr : lives_.front(); }
  /// Sends the first number flying onto `target`, where it stays until it is faded out, while the
  /// others move up.
  NumberBlock& PlayFirstOn(const Node& target);

 private:
  NumberBlock& CreateLife(int number);
  void MoveToSlot(NumberBlock& life, int slot, float seconds);
  void OnDragLife(NumberBlock& life, Vec2 world);
  void OnEndDragLife(NumberBlock& life);
  bool MayMove(const NumberBlock& life) const { return &life == first() && may_drag(); }

  Node* layer_ = nullptr;
  std::vector<NumberBlock*> lives_;
  bool dragging_ = false;
};

}  // namespace nook::hub
