#pragma once

#include "core/words/lexicon.h"
#include "games/words/word_creation/level.h"

namespace nook::words {

/// The chain of words that the player builds. It holds them trimmed and in lower case.
class WordChain {
 public:
  /// Refers to `level` and to lists of `lexicon`, which must outlive it.
  WordChain(const WordCreationData& level, Lexicon& lexicon);

  /// Whether the word passes every rule of the level as the next link.
  bool Accepts(std::string_view typed) const;
  void Add(std::string_view typed);

  bool is_complete() const { return Count(added_) + 1 >= level_.CreateWords; }
  /// The words after the start word.
  const Texts& added() const { return added_; }

 private:
  /// Whether it is a word, and not a proper noun.
  bool SearchWord(const std::string& word) const;
  bool IsLinked(const std::string& word) const;

  const WordCreationData& level_;
  const WordList& general_;
  const WordList& proper_nouns_;
  std::string previous_;
  Texts added_;
};

}  // namespace nook::words
