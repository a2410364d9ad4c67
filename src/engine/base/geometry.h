#pragma once

#include <algorithm>
#include <cmath>

namespace nook {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

/// A point, a size or a movement. x points right and y points down.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  /// Takes any two numbers, so that grid arithmetic needs no casts.
  template <class X, class Y>
  constexpr Vec2(X x_value, Y y_value)
      : x(static_cast<float>(x_value)), y(static_cast<float>(y_value)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr Vec2 WithX(float value) const { return {value, y}; }
  constexpr Vec2 WithY(float value) const { return {x, value}; }
  float Length() const { return std::sqrt(x * x + y * y); }
  /// The same direction at length 1; zero stays zero.
  Vec2 Normalized() const { return *this == Vec2{} ? Vec2{} : *this / Length(); }
  /// Turned clockwise about the origin.
  Vec2 Rotated(float degrees) const {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {x * cosine - y * sine, x * sine + y * cosine};
  }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }

/// The point at `radius` from the origin, `degrees` clockwise from straight up, as on a clock.
inline Vec2 Polar(float degrees, float radius) { return Vec2{0, -radius}.Rotated(degrees); }

/// An upright rectangle, given by its top left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect At(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }
  static constexpr Rect Around(Vec2 centre, Vec2 size) { return At(centre - size / 2, size); }

  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
  constexpr Rect Moved(Vec2 by) const { return At(origin() + by, size()); }
  /// Smaller by `amount` on every side; a negative amount grows it.
  constexpr Rect Inset(float amount) const {
    return {x + amount, y + amount, width - 2 * amount, height - 2 * amount};
  }
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(bottom(), other.bottom()) - top)};
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
  constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  static constexpr Affine Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine Scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
  static Affine Rotation(float degrees) {
    const Vec2 axis = Vec2{1, 0}.Rotated(degrees);
    return {axis.x, axis.y, -axis.y, axis.x, 0, 0};
  }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around a transformed rectangle.
  Rect Apply(const Rect& rect) const {
    return Rect::Around(Apply(rect.centre()),
                        {std::abs(a) * rect.width + std::abs(c) * rect.height,
                         std::abs(b) * rect.width + std::abs(d) * rect.height});
  }
  /// First `inner`, then this.
  constexpr Affine operator*(const Affine& inner) const {
    const Vec2 origin = Apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  /// The identity when there is no inverse, as at scale 0.
  constexpr Affine Inverse() const {
    const float det = Determinant();
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  /// How much each axis is stretched.
  Vec2 Scale() const { return {Vec2{a, b}.Length(), Vec2{c, d}.Length()}; }
};

}  // namespace nook
