#pragma once

#include <string_view>

namespace nook {

/// Trivia is played in blocks of so many questions.
inline constexpr int kTriviaBlock = 10;

/// The right answers of a trivia level's current block.
int TriviaBlockCorrects(int level);
void SetTriviaBlockCorrects(int level, int count);

/// A finished run as the game-over screen presents it.
struct RunResult {
  /// Applies the game's own rules to the HUD's counts. A faultless math run also moves its type's
  /// sub-level on, so call this once.
  static RunResult CheckGameName(std::string_view game_name, int level, int total, int correct);

  int wrong() const { return total - correct; }
  int percentage() const;
  /// These three are 0 for a run that earns no reward.
  int stars() const;
  int hints() const;
  int lives() const;
  /// Adds those hints and lives to the player's.
  void PayReward() const;

  int total = 0;
  int correct = 0;
  bool canShowReward = true;
  bool offersContinue = false;
  bool offersNext = false;
};

/// Before a restart: trivia goes back to the first question of the block just played.
void ResetSubLevel(std::string_view game_name, int level);
/// On leaving: a finished trivia level will start over.
void ResetLevel(std::string_view game_name, int level);

}  // namespace nook
