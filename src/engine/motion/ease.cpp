#include "engine/motion/ease.h"

#include <array>

#include "engine/base/geometry.h"

namespace nook {
namespace {

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InExpo(float t) { return std::exp2(10 * (t - 1)); }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A ball that drops and bounces three times, each time half as long, played backwards.
float InBounce(float t) {
  const float time = (1 - t) * 2.75f;
  float apex = 0;
  float half_width = 1;
  while (time > apex + half_width && half_width > 0.125f) {
    apex += half_width * 1.5f;
    half_width /= 2;
  }
  return half_width * half_width - (time - apex) * (time - apex);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::kLinear) return t;
  if (ease == Ease::kOutFlash) ease = Ease::kOutQuad;

  // Each family is listed as in, out, in-out, and the last two are mirror images of the first.
  static constexpr std::array kFamilies = {InSine, InQuad, InCirc, InExpo, InBack, InBounce};
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::kInSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace nook
