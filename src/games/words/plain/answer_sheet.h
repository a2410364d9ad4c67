#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nook::words {

/// Which of a level's answers have been found in this play.
class AnswerSheet {
 public:
  explicit AnswerSheet(std::vector<std::string> answers) : open_(std::move(answers)) {}

  /// Ticks off one open answer equal to `word`; false when there is none.
  bool Take(std::string_view word);
  /// Ticks off every such answer.
  bool TakeEvery(std::string_view word) { return std::erase(open_, word) > 0; }

  bool IsOpen(std::string_view word) const;
  bool all_found() const { return open_.empty(); }

 private:
  std::vector<std::string> open_;
};

}  // namespace nook::words
