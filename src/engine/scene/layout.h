#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/geometry.h"

namespace nook {

/// A width or a height: a number of units, what the content needs (kAuto), or a share of the room
/// that is left (kFill, Share).
struct Length {
  enum class Kind { kAuto, kFixed, kFill };
  Kind kind = Kind::kAuto;
  float value = 0;

  constexpr Length() = default;
  template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
  constexpr Length(Number units) : kind(Kind::kFixed), value(static_cast<float>(units)) {}
  constexpr Length(Kind length_kind, float amount) : kind(length_kind), value(amount) {}

  constexpr bool is_auto() const { return kind == Kind::kAuto; }
  constexpr bool is_fixed() const { return kind == Kind::kFixed; }
  constexpr bool is_fill() const { return kind == Kind::kFill; }
  constexpr bool operator==(const Length&) const = default;
};

constexpr Length Share(float weight) { return {Length::Kind::kFill, weight}; }
inline constexpr Length kAuto;
inline constexpr Length kFill = Share(1);

/// Space on the four sides: one number for all, {horizontal, vertical}, or {left, top, right,
/// bottom}.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical)
      : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float at_left, float at_top, float at_right, float at_bottom)
      : left(at_left), top(at_top), right(at_right), bottom(at_bottom) {}

  constexpr Vec2 total() const { return {left + right, top + bottom}; }
  constexpr Rect Inside(const Rect& rect) const {
    return {rect.x + left, rect.y + top, std::max(0.0f, rect.width - left - right),
            std::max(0.0f, rect.height - top - bottom)};
  }
  constexpr bool operator==(const Insets&) const = default;
};

/// Where a node sits in room that is larger than it. kDefault is the centre, except that a column
/// stretches a child of automatic width and a grid stretches its children over their cells.
enum class Align {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kCentre,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
  kDefault,
};

/// A node's name, and what it asks of its parent's layout. Name only what matters:
///
///   page.Add<Card>({.name = "Question", .height = kFill});
struct Place {
  std::string name{};
  Length width{};
  Length height{};
  Align align = Align::kDefault;
  Insets margin{};
  /// Puts the node's pivot (its centre, unless changed) at this point, measured from the parent's
  /// top left corner, and takes it out of the layout.
  std::optional<Vec2> at{};
  /// Leaves the row, column or grid, and lies over the whole parent as in a stack.
  bool overlay = false;
  float min_height = 0;
};

/// Where a row, a column or a wrap puts its children when they leave room over.
enum class Justify { kStart, kCentre, kEnd, kSpread };

/// How a node arranges its active children. Scale, rotation and offset play no part in it.
struct Layout {
  enum class Kind { kStack, kRow, kColumn, kGrid, kWrap };
  Kind kind = Kind::kStack;
  Vec2 gap{};
  Insets padding{};
  Justify justify = Justify::kCentre;
  /// Grid: the number of columns, or of rows when it is filled column by column.
  int count = 1;
  bool by_column = false;
  /// Grid: the size of a cell. Along an axis left at 0 the cells share the room.
  Vec2 cell{};

  /// All children over one another, each by its own alignment.
  static constexpr Layout Stack(Insets padding = {}) { return {Kind::kStack, {}, padding}; }
  static constexpr Layout Row(float gap = 0, Insets padding = {}) {
    return {Kind::kRow, {gap, gap}, padding};
  }
  static constexpr Layout Column(float gap = 0, Insets padding = {}) {
    return {Kind::kColumn, {gap, gap}, padding};
  }
  static constexpr Layout Grid(int columns, float gap = 0, Vec2 cell = {}, Insets padding = {}) {
    return {Kind::kGrid, {gap, gap}, padding, Justify::kCentre, columns, false, cell};
  }
  /// Rows of children that break where the width ends, like words.
  static constexpr Layout Wrap(float gap = 0, Insets padding = {}) {
    return {Kind::kWrap, {gap, gap}, padding};
  }

  constexpr Layout Justified(Justify where) const {
    Layout changed = *this;
    changed.justify = where;
    return changed;
  }
  /// The same grid filled column by column, with `count` rows.
  constexpr Layout ByColumn() const {
    Layout changed = *this;
    changed.by_column = true;
    return changed;
  }
};

}  // namespace nook
