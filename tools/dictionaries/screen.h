#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace nook::dictionaries {

/// The words that a family game does not pose. The file's head explains its notation.
class Screen {
 public:
  explicit Screen(const std::filesystem::path& file);

  bool Blocks(const std::string& word) const;

 private:
  void Add(const std::string& entry);
  void AddInflections(const std::string& word);

  std::unordered_set<std::string> words_;
  std::vector<std::string> beginnings_;
  std::vector<std::string> parts_;
};

}  // namespace nook::dictionaries
