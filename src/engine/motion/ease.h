#pragma once

namespace nook {

enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInBack,
  kOutBack,
  kInOutBack,
  kInBounce,
  kOutBounce,
  kInOutBounce,
  /// One flash: quick at first, then settling. Played there and back with a yoyo loop.
  kOutFlash,
};

/// The curve's value at `t`: exactly 0 at 0 and 1 at 1, and beyond them in between for the back
/// curves.
float Eased(Ease ease, float t);

}  // namespace nook
