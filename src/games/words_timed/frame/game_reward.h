#pragma once

#include <string>

namespace nook::words_timed {

/// What a won level earns.
struct GameReward {
  int totalNumberOfStars = 0;
  int totalNumberOfHints = 0;
  std::string rewardText;

  bool operator==(const GameReward&) const = default;
};

/// Grades a won level by the seconds that it took.
struct ScoreResultContainer {
  static GameReward GetGameResult(float time_taken);
};

}  // namespace nook::words_timed
