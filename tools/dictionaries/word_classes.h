#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>

#include "dictionaries/sources.h"

namespace nook::dictionaries {

/// Tells parts of speech from the forms that the spelling lists hold: a noun has a possessive, a
/// verb a form in -ing. In doubt it says yes, because a refused word loses a level.
class WordClasses {
 public:
  WordClasses(const std::filesystem::path& spelling_folder, const GradedWords& words);

  bool IsNoun(const std::string& word) const { return IsSingular(word) || IsPlural(word); }
  bool IsPlural(const std::string& word) const;
  bool IsVerb(const std::string& word) const;
  bool IsAdjective(const std::string& word) const;
  bool IsAdverb(const std::string& word) const;

 private:
  bool IsSingular(const std::string& word) const;
  bool IsInfinitive(const std::string& word) const;

  const GradedWords& words_;
  std::unordered_set<std::string> with_possessive_;
};

}  // namespace nook::dictionaries
