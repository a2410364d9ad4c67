#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/words/word_list.h"

namespace nook {

class Assets;

/// The lists that the build assembles (see tools/dictionaries), as paths for Lexicon::List.
namespace dictionary {
/// Broad, with inflections and both spellings: what a player's word is checked against.
inline constexpr std::string_view kGeneral = "dictionaries/general.txt";
/// Well known and fit for a family: what puzzles are made of. The file has the most used first.
inline constexpr std::string_view kCommon = "dictionaries/common.txt";
/// Names that are not also ordinary words.
inline constexpr std::string_view kProperNouns = "dictionaries/proper_nouns.txt";
inline constexpr std::string_view kOneSyllable = "dictionaries/one_syllable.txt";
inline constexpr std::string_view kTwoSyllables = "dictionaries/two_syllables.txt";
inline constexpr std::string_view kThreeSyllables = "dictionaries/three_syllables.txt";
inline constexpr std::string_view kFiveSyllables = "dictionaries/five_syllables.txt";
inline constexpr std::string_view kCompounds = "dictionaries/compounds.txt";
}  // namespace dictionary

/// The word lists of the data folder. Each is read when it is first asked for, and then kept.
class Lexicon {
 public:
  explicit Lexicon(const Assets& assets) : assets_(assets) {}

  /// Any file of one entry a line. Throws a DataError when it is missing or empty, so a screen
  /// should ask for its lists as it is built.
  const WordList& List(std::string_view path);
  const WordList& General() { return List(dictionary::kGeneral); }

 private:
  const Assets& assets_;
  std::map<std::string, WordList, std::less<>> lists_;
};

}  // namespace nook
