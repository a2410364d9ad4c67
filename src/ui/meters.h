#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "ui/look.h"

namespace nook::ui {

/// A rounded bar in the node's colour on a track: kMist on a card, kShade on the backdrop.
class ProgressBar : public Node {
 public:
  explicit ProgressBar(Color fill = kBrand, Color track = kMist, float height = 24);

  /// From 0 to 1; anything else is clamped.
  void SetFill(float fill);
  float fill() const { return fill_; }
  Tween FillTo(float fill, float seconds);

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  Color track_;
  float fill_ = 0;
};

/// A five-pointed star with soft points, in the node's colour.
class Star : public Node {
 public:
  explicit Star(float side, Color color = kHint);

 protected:
  void Draw(Canvas& canvas) const override;
};

/// Three stars, the middle one largest, all unlit at first.
class Stars : public Node {
 public:
  /// `unlit` is kShade on the backdrop and kMist on a card.
  explicit Stars(float middle_side = 240, Color unlit = kShade);

  /// Lights the star at `index`, from the left, with a pop and sparks.
  Tween Light(int index, float delay = 0);
  /// Lights the first `count`, one after another.
  void LightUp(int count, float delay = 0);
  /// Shows that many at once.
  void SetCount(int count);
  int count() const;

 private:
  std::vector<Star*> lit_;
};

}  // namespace nook::ui
