#pragma once

#include "core/catalogue/game_module.h"
#include "core/hud/question_run.h"
#include "games/words/hidden_alphabets/level.h"
#include "games/words/hidden_alphabets/pieces.h"

namespace nook::words {

/// HIDDEN ALPHABETS: a question shows ten words one after another, each with a letter to fill in,
/// and is right only when all ten are.
class MissingAlpabetsController : public QuestionRun {
 public:
  MissingAlpabetsController();

  Node* NextTarget() const override;

 private:
  Step CreateQuestion() override;
  void CreateWordBoxes();
  Step GenerateAlphabets();
  void DisplayNextWord();
  void CheckAnswer(char letter);
  void StepToNextWord();
  Step ShowHint() override;
  Step ClearQuestion(Outcome outcome) override;
  void OnCorrect() override;
  void OnAnswered(int next_question) override;

  WordBox& current_word() const { return *words_.at(words_count_); }
  bool all_answered() const { return words_count_ == Count(words_); }

  int level_;
  MissingAlpabetsData data_;
  Node& words_parent_;
  AlphabetKeys& keyboard_;
  std::vector<WordBox*> words_;
  /// The words of this question that were answered, and answered rightly.
  int words_count_ = 0;
  int word_correct_count_ = 0;
};

GameModule HiddenAlphabetsGame();

}  // namespace nook::words
