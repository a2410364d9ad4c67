#pragma once

#include <string>

#include "assessment/frame/answer_gate.h"
#include "assessment/frame/test_frame.h"
#include "assessment/word_list/level.h"
#include "assessment/word_list/rules.h"

namespace nook::assessment {

/// The word list test: words pass one at a time, and those that fit the prompt are to be tapped.
class WordListController : public TestFrame {
 public:
  WordListController();

  /// Whether a tap now would be a correct one.
  bool awaits_tap() const { return gate_.is_open() && target_shown_; }

 private:
  Step StartTest() override;
  /// Plays one list, from its instruction to its closing wait.
  Step StartQuestion(int index);
  void ShowWord(const std::string& word, bool is_target);
  void OnAnswerSubmit();
  void ShowScorePanel();

  const WordListContainer data_;
  WordListSheet sheet_;
  AnswerGate gate_;
  bool target_shown_ = false;
  /// The word shown is the last target of the last list: a tap on it decides the run.
  bool deciding_word_ = false;

  Label& prompt_;
  ui::Card& word_card_;
  Label& word_;
};

}  // namespace nook::assessment
