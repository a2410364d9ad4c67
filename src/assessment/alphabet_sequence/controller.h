#pragma once

#include <vector>

#include "assessment/alphabet_sequence/level.h"
#include "assessment/frame/answer_gate.h"
#include "assessment/frame/tap_pad.h"
#include "assessment/frame/test_frame.h"

namespace nook::assessment {

/// The alphabet sequence test: letters flash by, and Check confirms the next one of a sequence.
class AlphabetSequnceController : public TestFrame {
 public:
  AlphabetSequnceController();

  /// Whether a press now would be a correct one.
  bool awaits_tap() const { return sequence_.IsNext(current_alphabet_); }

 private:
  Step StartTest() override;
  Step ShowCues();
  void ShowNextAlphabet(char letter);
  void OnCheckButtonClicked();

  const AlphabetSequenceDataContainer data_;
  AlphabetSequenceData sequence_;
  char current_alphabet_ = 0;
  Stopwatch stopwatch_;
  std::vector<ScoreEntry> entries_;

  ui::Card& card_;
  Label& alphabet_;
  TapPad& check_button_;
};

}  // namespace nook::assessment
