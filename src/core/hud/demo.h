#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace nook {

class Label;
class OptionRow;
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
  /// The same, but ends when the hand has risen again.
  Step TapHandAndLift(const Node& target);
  /// Makes a node give way under the hand.
  static void Press(Node& node);
  /// Grows the nodes in, one after another. They leave in the same way when the round is over.
  void GrowTiles(std::vector<Node*> tiles);
  /// The same for text options that have been set but not revealed.
  void GrowOptions(const OptionRow& options);
  /// Fades them in instead, and out again when the round is over.
  void FadeOptions(OptionRow& options);

  void OnStart() override;

 private:
  Step Loop();
  Step ResetTut();

  std::vector<std::string> help_text_;
  /// How the pieces of this round leave.
  std::vector<Action> on_reset_;
  Node& stage_;
  Node& text_bg_;
  Label& info_text_;
  ui::Finger& hand_;
};

}  // namespace nook
