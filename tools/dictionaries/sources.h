#pragma once

// Readers of the installed packages that the word lists are made from. Each throws
// std::runtime_error when its file is missing or is not what it expects.

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace nook::dictionaries {

std::string ReadFile(const std::filesystem::path& file);

/// Lower-case word -> the size of the smallest spelling list that holds it.
using GradedWords = std::map<std::string, int>;

/// The words of the lists "<dialect>-<kind>.<size>" up to `largest_size`, in plain letters a to z.
/// Accents are dropped; possessives, symbols and the like are left out.
GradedWords ReadSpellings(const std::filesystem::path& folder,
                          const std::vector<std::string>& dialects,
                          const std::vector<std::string>& kinds, int largest_size);

/// Word -> how much it is used; only the order of the values means anything.
using Usage = std::unordered_map<std::string, float>;

/// The single-word frequencies in the speech package's language model.
Usage ReadUsage(const std::filesystem::path& model);

/// The ways to say each word, each as sounds separated by blanks ("K AE T").
class Pronunciations {
 public:
  explicit Pronunciations(const std::filesystem::path& file);

  /// Empty for an unknown word.
  std::span<const std::string> Of(const std::string& word) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> sounds_;
};

}  // namespace nook::dictionaries
