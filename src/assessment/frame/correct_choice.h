#pragma once

namespace nook::assessment {

/// The position of the right option.
enum class CorrectChoice { One, Two, Three, Four, Five, Six };

inline constexpr int kMostOptions = 6;

constexpr int PositionOf(CorrectChoice choice) { return static_cast<int>(choice); }

}  // namespace nook::assessment
