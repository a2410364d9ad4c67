#pragma once

#include "hub/connect/rules.h"

namespace nook::hub {

struct HubState;

/// The CONNECT level in play: its lines, the drag under way, the steps of the guide level and the
/// paid hint. Cells outside the board are given as kNoCell.
class G3BoardGenerator {
 public:
  static constexpr int kHintPrice = 100;

  explicit G3BoardGenerator(HubState& hub) : hub_(hub) {}

  /// Starts a level and makes it the saved game. A level that is missing or malformed is logged
  /// and changes nothing.
  bool StartNewGame(int id);
  void DestroyMap();

  /// Null while no level is in play.
  const LevelModel* record() const { return record_; }
  const LineBoard& board() const { return board_; }
  /// The colour being dragged, or 0.
  int dragged_color() const { return dragged_color_; }
  /// The colour that the guide wants drawn now, or 0. Its solution is all that may be touched.
  int guide_color() const { return guide_color_; }

  void CheckClickPos(int cell);
  LineChange CheckDropPos(int cell);
  LineChange CheckUpPos(int cell);
  /// Draws one line of the solution for kHintPrice, if one is missing and the player can pay.
  LineChange GetPrompted();

 private:
  /// Whether a cell may be touched: any of the board, but in the guide only those of its step.
  bool HandelGuideClick(int cell) const;
  LineChange FollowGuide(LineChange change);

  HubState& hub_;
  const LevelModel* record_ = nullptr;
  LineBoard board_;
  int dragged_color_ = 0;
  int guide_color_ = 0;
};

}  // namespace nook::hub
