#pragma once

#include <array>
#include <vector>

#include "assessment/frame/score.h"

namespace nook::assessment {

/// The first lists, one for each of these, make up the first block; all later ones, the second.
inline constexpr std::array kWordCategories = {"Animals", "Fruits", "Letter ‘C’", "Vowel ‘I’"};
inline constexpr int kTargetsPerCategory = 4;

/// The sums of some lists.
struct WordListScore {
  /// Of the correct taps alone.
  Totals correct;
  /// Wrong taps and misses together.
  int totalWrong = 0;
};

/// The taps and misses of a run, list by list.
class WordListSheet {
 public:
  void BeginList() { lists_.emplace_back(); }
  void BeginWord(bool is_target);
  /// At most once a word. A tap after the word has gone takes the place of its miss.
  void Tap(float responseTime);
  /// When the word goes: a target that was not tapped is a miss.
  void CheckMissAnswer();

  /// Of the lists from `start` up to but without `end`, as far as there are any.
  WordListScore GetCategoryTotalScore(int start, int end) const;

 private:
  void Record(ScoreEntry entry);

  std::vector<std::vector<ScoreEntry>> lists_;
  bool is_target_ = false;
  bool has_entry_ = false;
};

}  // namespace nook::assessment
