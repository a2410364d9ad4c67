#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nook {

/// A set of words, held in lower case and alphabetical order as one block of text.
class WordList {
 public:
  /// From a text of one entry a line, in any order and case. Empty lines are skipped.
  explicit WordList(std::string text);
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;

  /// In any case, but blanks count: "cat " is no word.
  bool Contains(std::string_view word) const;

  auto size() const { return words_.size(); }
  auto begin() const { return words_.begin(); }
  auto end() const { return words_.end(); }

 private:
  std::string text_;
  std::vector<std::string_view> words_;
};

}  // namespace nook
