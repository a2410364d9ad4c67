#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"
#include "ui/look.h"

namespace nook::ui {

/// White paper with a soft shadow, holding a column. Text on it is OnPaper() or Soft().
class Card : public Box {
 public:
  explicit Card(Layout layout = Layout::Column(kGap, kMargin), Color fill = kPaper);
};

/// A dark hollow in the backdrop that holds tiles or a board.
class Tray : public Box {
 public:
  explicit Tray(Layout layout = Layout::Wrap(18, 28)) : Box(kShade, kCardRadius, layout) {}
};

/// The dashed outline of a place where a tile belongs.
class Slot : public Box {
 public:
  Slot();

  /// Lights it up, as when a tile hovers over it or it is the chosen one.
  void SetHighlighted(bool highlighted);

 protected:
  Vec2 MeasureContent(float max_width) const override;
  bool CanShrink() const override { return true; }
  void OnResize() override;
};

/// An emoji on a pastel rounded square: the picture of a game or a category.
class Badge : public Box {
 public:
  /// Any number picks one of the pastels.
  Badge(std::string emoji, int tint, float side = 140);

  Emoji& emoji() const { return emoji_; }

 private:
  Emoji& emoji_;
};

/// A tick on green or a cross on red. It is hidden until it is shown.
class Mark : public Box {
 public:
  explicit Mark(float side = 72);

  /// Pops up.
  void Show(bool right);
  void Hide();

 private:
  Icon& icon_;
};

/// A pointing hand whose position is its fingertip, for demos and guides. It takes no touches.
class Finger : public Emoji {
 public:
  explicit Finger(float side = 150);

  /// Dips as if it touched the screen.
  Tween Tap();
};

}  // namespace nook::ui
