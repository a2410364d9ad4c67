#pragma once

#include "arcade/watersort/tube_shape.h"
#include "engine/scene/node.h"

namespace nook::arcade::watersort {

/// The room that a tube takes on the board, all of which takes its taps.
inline constexpr Vec2 kHolderSize{kTubeWidth + 32, kTubeHeight + 40};

/// One tube on the board: its liquid, how it looks, and how it lifts, pours and gets its cork.
class Holder : public Node {
 public:
  Holder();

  /// Fills the tube, and takes the place where it stands as its home.
  void Init(Tube units);

  const Tube& units() const { return units_; }
  /// Whether it is lifted, waiting for a tube to pour into.
  bool IsPending() const { return pending_; }
  /// A tube takes no taps before it is filled, nor while it pours or is poured into.
  bool IsBusy() const { return busy_; }

  void StartPending();
  void ClearPending();
  /// Flies to `target`, pours, reports that, and flies home. Both tubes die together, with the
  /// board.
  Step MoveAndTransferLiquid(Holder* target, Action on_liquid_transfer_complete);
  /// Sparkles, and drops the cork, if one colour fills the tube.
  void PlayCompleteAnimation();

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  /// The liquid that falls into this tube. Its two ends are shares of the way down.
  struct Stream {
    int color = 0;
    float head = 0;
    float tail = 0;
    float splash = 0;
  };

  Tween Glide(Vec2 point, float seconds);
  Tween Lean(Vec2 point, float degrees);
  float TiltTowards(const Holder& target) const;
  Step Transfer(Holder* target);
  void ShowFlow(Holder& target, int amount, float progress);
  void EndStream();
  void Slosh(float degrees);
  void DropCork();

  void DrawLiquid(Canvas& canvas) const;
  void DrawOutflow(Canvas& canvas, float from_y) const;
  void DrawSymbols(Canvas& canvas) const;
  void DrawStream(Canvas& canvas) const;

  Tube units_;
  /// What is drawn: the same as `units_`, except in the middle of a pour.
  std::vector<LiquidData> liquids_;
  std::optional<Stream> stream_;
  /// The colour that runs along the glass to the spout while this tube pours.
  std::optional<int> outflow_;
  float slosh_ = 0;

  Node& cork_;
  Vec2 home_;
  bool pending_ = false;
  bool busy_ = true;
  Tween move_;
  Tween sloshing_;
  Tween corking_;
};

}  // namespace nook::arcade::watersort
