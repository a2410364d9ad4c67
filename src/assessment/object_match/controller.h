#pragma once

#include <string>
#include <vector>

#include "assessment/frame/answer_gate.h"
#include "assessment/frame/test_frame.h"
#include "assessment/object_match/level.h"

namespace nook::assessment {

/// The object match test: of four figures, the one that differs is to be tapped.
class ObjectMatchController : public TestFrame {
 public:
  ObjectMatchController();

  /// The item that waits for its answer, if any.
  const ObjectData* open_item() const { return gate_.is_open() ? &data_.Data[item_] : nullptr; }

 private:
  Step StartTest() override;
  Step Practise();
  Step ShowAnswerInstruction(std::string explanation);
  Step StartExercise();
  /// Shows an item and ends when the player has answered.
  Step ShowNextQuestion(int item);
  void SetData();
  void CheckAnswer(int answer);
  void HideQuestionAndOption();
  void ShowBoard(bool shown);
  bool is_practice() const { return item_ < ObjectMatchData::kPracticeItems; }

  const ObjectMatchData data_;
  int item_ = 0;
  AnswerGate gate_;
  std::vector<ScoreEntry> entries_;

  Node& question_card_;
  Label& question_text_;
  Node& options_;
  std::vector<Node*> numbers_;
};

}  // namespace nook::assessment
