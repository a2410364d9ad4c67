#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/words/lexicon.h"

namespace nook::makers {

/// How far down the common list a maker reaches, as a rank (0 is the most used word).
inline constexpr int kEveryday = 2500;    // house, summer, garden
inline constexpr int kFamiliar = 6000;    // candle, rabbit, whistle
inline constexpr int kWellKnown = 12000;  // lantern, walnut, orchard
inline constexpr int kAnyCommon = 20000;  // parchment, gazelle, trifle

/// The reach for a level, rising evenly from `first` to `last` over `levels` levels.
int ReachAt(int level, int levels, int first = kEveryday, int last = kWellKnown);

/// The words that makers build levels from. It takes any case and gives lower case.
class WordStock {
 public:
  using Words = std::vector<std::string>;

  explicit WordStock(const Assets& assets);

  Lexicon& lexicon() { return lexicon_; }
  /// Everything that a player may type.
  const WordList& general() const { return general_; }
  /// Every word that may be shown, inflections included, the most used first.
  const Words& common() const { return common_; }

  /// The place in common(); beyond every reach for a word that is not there.
  int Rank(std::string_view word) const;
  bool IsCommon(std::string_view word, int reach = kAnyCommon) const { return Rank(word) < reach; }
  /// Common, and neither an inflection ("cats", "walked", "slowly") nor a little word of grammar.
  bool IsPosable(std::string_view word, int reach = kAnyCommon) const;
  /// A word that a puzzle must not show or suggest, not even by accident.
  bool IsScreened(std::string_view word) const { return screened_.Contains(word); }
  /// Whether such a word fits a pattern with '_' for any letter.
  bool SuggestsScreened(std::string_view pattern) const;
  /// The posable words of these lengths, the most used first.
  Words Posable(int shortest, int longest, int reach = kAnyCommon) const;

  /// The general words that fit a pattern with '_' for any letter.
  Words Matching(std::string_view pattern) const;
  /// The general words made of exactly these letters, the given order included.
  Words Anagrams(std::string_view letters) const;

  /// The usual (American) way to say a word, as in {"K", "AE", "T"}; empty when it is not known.
  Words Sounds(std::string_view word) const;
  /// 0 when it is not known.
  int Syllables(std::string_view word) const;
  /// The sounds from the last vowel on: words of one syllable rhyme when these are equal.
  std::string Rhyme(std::string_view word) const;

 private:
  bool IsInflection(const std::string& word) const;

  Lexicon lexicon_;
  const WordList& general_;
  const WordList& screened_;
  Words common_;
  std::unordered_map<std::string, int> ranks_;
  std::vector<bool> posable_;
  std::unordered_map<std::string, std::string> sounds_;
  std::unordered_map<std::string, Words> by_letters_;
};

}  // namespace nook::makers
