#pragma once

#include "engine/base/color.h"

namespace nook {

enum class TextAlign { kLeft, kCentre, kRight };

/// How a label shows its text.
struct TextStyle {
  float size = 48;
  Color color = kWhite;
  TextAlign align = TextAlign::kCentre;
  bool wrap = true;
  /// A text too large for its box shrinks, but no further than this.
  float min_size = 32;

  constexpr TextStyle WithSize(float value) const { return {value, color, align, wrap, min_size}; }
  constexpr TextStyle WithColor(Color value) const { return {size, value, align, wrap, min_size}; }
  constexpr TextStyle WithAlign(TextAlign value) const {
    return {size, color, value, wrap, min_size};
  }
  constexpr TextStyle OneLine() const { return {size, color, align, false, min_size}; }
};

}  // namespace nook
