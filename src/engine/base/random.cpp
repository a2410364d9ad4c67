/*
 * Steps one 64-bit state through Next() and scales the result to ints and floats, so the order of
 * calls decides which number each caller gets.
 */
#include "engine/base/random.h"

namespace nook {

// SplitMix64: tiny, quick, and good from any seed, 0 included.
uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Taken in 64 bits because -2000000000 to 2000000000 spans more than an int holds.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Random::Range(float low, float high) { return low + (high - low) * Unit(); }

// A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and never rounds up
// to 1.
float Random::Unit() { return static_cast<float>(Next() >> 40) / (1 << 24); }

}  // namespace nook
