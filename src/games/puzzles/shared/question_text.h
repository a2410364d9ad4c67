#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nook::puzzles {

/// A question as an author writes it down.
struct WrittenQuestion {
  std::string question;
  std::vector<std::string> options;
  /// Counted from 0.
  int correctChoice = 0;
};

/// Reads a question text: for each question a line that asks it, a line for each option, and
/// "Answer: n" with the right choice counted from 1. A DataError names the first faulty line.
std::vector<WrittenQuestion> ReadQuestionText(std::string_view text, int options_per_question);

/// The text that ReadQuestionText reads back.
std::string WriteQuestionText(const std::vector<WrittenQuestion>& questions);

}  // namespace nook::puzzles
