#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace nook {

/// A radius that makes a box as round as it can be: a pill, or a circle when it is square.
inline constexpr float kRound = 1e6f;

/// A rounded box in the node's colour, with an optional outline and a darker lip along its foot.
class Box : public Node {
 public:
  explicit Box(Color fill = kWhite, float radius = 0, Layout layout = {});

  void SetRadius(float radius);
  float radius() const { return radius_; }
  /// A `dash` above 0 is the length of the outline's dashes.
  void SetOutline(Color color, float width, float dash = 0);
  /// Shades from the node's colour at the top to `bottom`.
  void SetGradient(Color bottom);
  /// The lip lies inside the box. Without a colour it is a darker shade of the fill.
  void SetLip(float height, std::optional<Color> color = {});
  float lip() const { return lip_; }

 protected:
  void Draw(Canvas& canvas) const override;
  /// Lowers the face into the lip by `depth` units.
  void SetSunk(float depth);

 private:
  float radius_;
  float lip_ = 0;
  float sunk_ = 0;
  std::optional<Color> lip_color_;
  std::optional<Color> gradient_;
  Color outline_ = kClear;
  float outline_width_ = 0;
  float dash_ = 0;
};

/// A thick line with round ends through points in the node's own box.
class Polyline : public Node {
 public:
  Polyline(Color color, float width);

  void SetPoints(std::vector<Vec2> points);
  const std::vector<Vec2>& points() const { return points_; }

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  std::vector<Vec2> points_;
  float width_;
};

/// A filled shape whose corners are given from 0, 0 to 1, 1 of the node's box.
class Polygon : public Node {
 public:
  Polygon(Color color, std::vector<Vec2> corners);

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  std::vector<Vec2> corners_;
};

/// Draws whatever a function draws, for a picture that needs no class of its own.
class Drawing : public Node {
 public:
  using Painter = std::function<void(Canvas& canvas, Rect bounds)>;
  explicit Drawing(Painter painter) : painter_(std::move(painter)) {}

 protected:
  void Draw(Canvas& canvas) const override { painter_(canvas, bounds()); }

 private:
  Painter painter_;
};

}  // namespace nook
