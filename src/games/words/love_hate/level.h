#pragma once

#include "games/words/quiz/level.h"
#include "games/words/quiz/pair_round.h"

namespace nook::words {

/// A word and its opposite.
struct DataSetsContainer {
  static DataSetsContainer FromJson(const Json& json);

  std::string IlikeData;
  std::string IDontLikeData;
};

/// One level. No word stands in it twice.
struct ILikeData : QuizLevel {
  static constexpr LevelFile kFile{"levels/love_hate.json", "iLikeDatas"};
  /// What every shipped level has, and the most that the screen has room for.
  static constexpr int kPairs = 6;
  static ILikeData FromJson(const Json& json);

  /// Liked 0, disliked 0, liked 1, disliked 1 and so on.
  Texts Words() const;
  /// The two words of a pair are right in either order.
  PairRound Round() const;

  std::vector<DataSetsContainer> dataSetsContainer;
};

}  // namespace nook::words
