#pragma once

#include "engine/scene/node.h"

namespace nook {

/// A line under a run of characters in the first line of the Label that it is added to.
class Underline : public Node {
 public:
  /// From the character at `start` up to, but without, the one at `end`.
  Underline(int start, int end);

  void SetLineIndex(int start, int end);
  /// In the label's box; empty when the text has no such run.
  Rect LineRect() const;

 private:
  void OnStart() override { SetColor(parent()->color()); }
  void Draw(Canvas& canvas) const override;

  int start_;
  int end_;
};

}  // namespace nook
