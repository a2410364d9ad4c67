#pragma once

#include "assessment/object_match/level.h"
#include "engine/scene/node.h"

namespace nook::assessment {

/// Draws a figure in the middle of its parent.
class FigureView : public Node {
 public:
  explicit FigureView(ObjectMatchSprite figure);

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  ObjectMatchSprite figure_;
};

}  // namespace nook::assessment
