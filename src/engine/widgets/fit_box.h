#pragma once

#include "engine/scene/node.h"

namespace nook {

/// Scales its children, each at the size it asks for, to the room that it has. A board is built in
/// whatever units suit it and put in here:
///
///   auto& fit = page.Add<FitBox>({.height = kFill});
///   Node& board = fit.Add(Layout::Grid(4, 16, {180, 180}));
class FitBox : public Node {
 public:
  explicit FitBox(float max_scale = 1.5f) : max_scale_(max_scale) {}

 protected:
  Vec2 MeasureContent(float max_width) const override;
  bool CanShrink() const override { return true; }
  void ArrangeChildren() override;

 private:
  float ScaleFor(Vec2 content, Vec2 room) const;

  float max_scale_;
};

}  // namespace nook
