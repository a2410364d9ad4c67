#pragma once

#include <vector>

#include "assessment/frame/answer_gate.h"
#include "assessment/frame/tap_pad.h"
#include "assessment/frame/test_frame.h"
#include "assessment/reaction/level.h"

namespace nook::assessment {

/// The reaction time test: a beep or a triangle after a random wait, answered with a tap.
class ReactionController : public TestFrame {
 public:
  ReactionController();

  /// Whether a response window is open and not yet answered.
  bool awaits_tap() const { return window_.is_open(); }

 private:
  Step StartTest() override;
  void ShowQuestion(const ReactionQuestion& question);
  void OnTapButtonClicked();
  void ShowScorePanel();

  const ReactionData data_;
  AnswerGate window_;
  /// One for each stimulus so far.
  std::vector<ScoreEntry> entries_;

  Node* triangle_ = nullptr;
  TapPad* tap_pad_ = nullptr;
};

}  // namespace nook::assessment
