#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace nook {

class Label;
namespace ui {
class Finger;
}

/// A how-to-play demo for the instruction panel: a small stage on which a hand plays an example
/// over and over, with a caption beneath. It takes no input and makes no sound.
class Demo : public Node {
 public:
  /// The stage fills the room that it gets, and has at least this much.
  static constexpr Vec2 kStageSize{920, 640};

 protected:
  /// The captions are translation keys.
  explicit Demo(std::vector<std::string> helpText);

  /// Builds the example on the empty stage and plays it once. The stage is then cleared for the
  /// next round.
  virtual Step Play() = 0;

  /// A column.
  Node& stage() const { return stage_; }
  /// Changes the caption, and ends when there has been time to read it.
  Step ShowText(int index);
  void HideText();
  void ShowHideHand(bool isShow);
  /// Brings the hand to `target`, and ends as it presses.
  Step TapHand(const Node& target);

  void OnStart() override;

 private:
  Step Loop();
  Step ResetTut();

  std::vector<std::string> help_text_;
  Node& stage_;
  Node& text_bg_;
  Label& info_text_;
  ui::Finger& hand_;
};

}  // namespace nook
