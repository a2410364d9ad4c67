#pragma once

#include <vector>

#include "ui/surfaces.h"

namespace nook::puzzles {

/// The verdict on a whole question, beside a board that takes several taps.
class QuestionStatus : public ui::Mark {
 public:
  QuestionStatus();

  /// Brings the tick or the cross in.
  void Fill(bool right);
  /// Holds the verdict for a second, takes it away and pauses.
  Step UnFillQuestionStatusImage(float pause = 0.5f);
};

/// The three lives that the spatial games keep for themselves. They are drawn as shields, so as not
/// to be taken for the player's stored lives.
class OwnLives : public Node {
 public:
  static constexpr int kLives = 3;

  OwnLives();

  void LoseOne();
  int totalLives() const { return lives_; }

 private:
  std::vector<Icon*> shields_;
  int lives_ = kLives;
};

}  // namespace nook::puzzles
