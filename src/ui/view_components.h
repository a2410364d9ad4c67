#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

// Small things that any screen can carry.
namespace nook::ui {

/// A label that counts frames and shows their rate. It keeps frames coming while it is active.
class FrameRateLabel : public Label {
 protected:
  using Wording = std::string (*)(float rate);
  FrameRateLabel(float interval, Wording wording);

  void OnEnable() override { Restart(); }

 private:
  void Restart();

  double since_ = 0;
  int frames_ = 0;
};

/// The frame rate over each second and a half.
class FPS : public FrameRateLabel {
 public:
  FPS();

  /// Holds the program to 60 frames a second, as it does when it is made.
  static void setFPS();
};

/// The frame rate over each half second, to two decimals, near its parent's top left corner.
class ShowFPS : public FrameRateLabel {
 public:
  ShowFPS();
};

/// A background picture that covers its whole box, keeping its proportions and losing the excess.
class FillScreen : public Node {
 public:
  explicit FillScreen(std::shared_ptr<const Sprite> sprite);

 protected:
  Vec2 MeasureContent(float /*max_width*/) const override { return {}; }
  void ArrangeChildren() override;

 private:
  Vec2 natural_size_;
  Image& image_;
};

/// Plays a small burst wherever the screen is touched. A new touch restarts it there.
class MouseClicker : public Node {
 public:
  MouseClicker();

 private:
  Handle<Node> burst_;
};

/// A node that destroys itself, and all it holds, `time` seconds after it starts.
class KillAfterTime : public Node {
 public:
  explicit KillAfterTime(float time) : time_(time) {}

 protected:
  void OnStart() override;

 private:
  float time_;
};

}  // namespace nook::ui
