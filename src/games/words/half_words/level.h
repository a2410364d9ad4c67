#pragma once

#include "games/words/quiz/level.h"
#include "games/words/quiz/pair_round.h"

namespace nook::words {

using HalfWordsQuestion = WordsQuestion<6>;

/// One level. A play takes one of its questions at random.
struct HalfWordsData : QuizLevel {
  static constexpr LevelFile kFile{"levels/half_words.json", "halfWordsDatas"};
  static HalfWordsData FromJson(const Json& json);
  Json ToJson() const;

  /// The number of letters of every left half.
  int splitingIndex = 0;
  std::vector<HalfWordsQuestion> halfWordsDatas;
};

/// Left 0, right 0, left 1, right 1 and so on.
Texts Halves(const Texts& words, int splitingIndex);
/// Any two halves that join to one of the words are right, whichever words they were cut from.
PairRound HalfWordsRound(const Texts& words, int splitingIndex);

}  // namespace nook::words
