#pragma once

#include <functional>
#include <span>

#include "engine/scene/node.h"

namespace nook {

enum class SpinWheelRewardType { NONE, HINT, HEART, HINT_HEART, EXTRA_SPIN, JACK_PORT };

struct WheelSlice {
  SpinWheelRewardType rewardType;
  int RewardAmount;
  int chance;  ///< In hundredths.
  const char* emoji;
  const char* caption;
  Color color;
};

/// The wheel itself: slices under a pointer, of which a spin picks one by its chance.
class PrizeWheel : public Node {
 public:
  static std::span<const WheelSlice> slices();

  PrizeWheel();

  void Spin(std::function<void(const WheelSlice&)> landed);
  bool spinning() const { return spin_.running(); }
  /// The slice under the pointer.
  int current() const;

 protected:
  void Draw(Canvas& canvas) const override;
  /// A spin that was paid for is not lost.
  void OnQuit() override { spin_.Complete(); }

 private:
  int ChooseSlice() const;
  void TurnTo(float degrees);
  void DrawSlices(Canvas& canvas) const;
  void DrawPointer(Canvas& canvas) const;

  float degrees_ = 0;
  Tween spin_;
};

}  // namespace nook
