/*
 * Loads and saves the level, cuts its words in two and supplies the rule by which a pair of halves
 * is judged.
 */
#include "games/words/half_words/level.h"

namespace nook::words {

HalfWordsData HalfWordsData::FromJson(const Json& json) {
  HalfWordsData level{QuizLevel::FromJson(json), json.Get<int>("splitingIndex"),
                      ReadList<HalfWordsQuestion>(json, "halfWordsDatas", kUnlimited)};
  for (const HalfWordsQuestion& question : level.halfWordsDatas) {
    for (const std::string& word : question.questionWords) {
      // Neither half may be empty: a cut after 3 letters suits GARDEN but not CAT, as 3 < 3 fails.
      Require(level.splitingIndex > 0 && level.splitingIndex < Count(word),
              "{} cannot be cut after {} letters", word, level.splitingIndex);
    }
  }
  return level;
}

Json HalfWordsData::ToJson() const {
  return ToJsonWith({{"splitingIndex", splitingIndex}, {"halfWordsDatas", halfWordsDatas}});
}

Texts Halves(const Texts& words, int splitingIndex) {
  Texts halves;
  for (const std::string& word : words) {
    halves.push_back(word.substr(0, splitingIndex));
    halves.push_back(word.substr(splitingIndex));
  }
  return halves;
}

PairRound HalfWordsRound(const Texts& words, int splitingIndex) {
  const Texts halves = Halves(words, splitingIndex);
  // The rule keeps its own copies, since it outlives this call and the local halves. Order
  // matters: GAR then DEN is a word, DEN then GAR is not.
  return {halves, [words, halves](int first, int second) {
            return Has(words, halves[first] + halves[second]);
          }};
}

}  // namespace nook::words
