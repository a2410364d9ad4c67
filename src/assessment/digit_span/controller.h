#pragma once

#include <string>
#include <vector>

#include "assessment/digit_span/rules.h"
#include "assessment/frame/answer_field.h"
#include "assessment/frame/test_frame.h"

namespace nook::assessment {

/// The digit span test: digits appear one at a time and are typed back, in order or reversed.
class NumberForwardBackwardController : public TestFrame {
 public:
  NumberForwardBackwardController();

  /// The right answer to the item in play.
  const std::string& expected_answer() const { return expected_answer_; }

 private:
  void AddPracticeBox();
  void AddQuestionAndAnswer();

  Step StartTest() override;
  Step Practise();
  Step ReadyForExercise();
  /// Shows the digits and ends when the player has answered.
  Step ShowWord(std::string digits);
  /// Opens the answer field, and ends when an answer has closed it.
  Step AdjustInputField();
  void ScoreAnswer();
  void ShowScorePanel();

  const bool is_backward_number_;
  const ForwardBackwardNumber data_;
  Staircase staircase_;
  std::string expected_answer_;
  int longest_answer_ = 0;
  std::vector<ScoreEntry> entries_;

  Node* practice_box_ = nullptr;
  Node* help_title_text_ = nullptr;
  Label* help_answer_text_ = nullptr;
  Label* enter_here_help_ = nullptr;
  Node* question_card_ = nullptr;
  Label* question_text_ = nullptr;
  AnswerField* answer_field_ = nullptr;
};

}  // namespace nook::assessment
