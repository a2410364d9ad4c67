#pragma once

#include <vector>

#include "assessment/frame/answer_gate.h"
#include "assessment/frame/test_frame.h"
#include "assessment/recall/level.h"

namespace nook::assessment {

/// The recall test. Immediate recall shows each text and then asks about it; delayed recall only
/// asks.
class MemoryModuleController : public TestFrame {
 public:
  MemoryModuleController();

  /// The question that waits for its answer, if any.
  const StoryQuestionData* open_question() const { return gate_.is_open() ? question_ : nullptr; }

 private:
  Step StartTest() override;
  /// Plays one story, from its instruction to its last question.
  Step ShowNextStory(const StoryData* story);
  Step ShowStoryText(const StoryData* story);
  void CreateQuestionAndOptions(const StoryQuestionData& question);
  void CreateOptions(const StoryQuestionData& question);
  void CheckAnswer(int option);
  void ClearOptions();
  void ShowScorePanel();

  const bool is_delay_recall_;
  const MemoryModuleDataContainer data_;
  const StoryQuestionData* question_ = nullptr;
  AnswerGate gate_;
  std::vector<ScoreEntry> entries_;
  /// Questions of the whole run not yet answered; the last answer completes it.
  int questions_left_ = 0;

  Node* story_box_ = nullptr;
  Label* story_text_ = nullptr;
  Node* question_panel_ = nullptr;
  Label* question_text_ = nullptr;
  /// Holds the options of this question, over those of the last one while they shrink.
  Node* option_parent_ = nullptr;
  Node* options_ = nullptr;
};

}  // namespace nook::assessment
