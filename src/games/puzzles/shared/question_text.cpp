/*
 * Turns plain question text into records and back. Both directions share one layout of fixed-size
 * blocks, and choices count from 1 in the text but from 0 in the records, so a change to one
 * function needs its counterpart in the other.
 */
#include "games/puzzles/shared/question_text.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::puzzles {
namespace {

int ReadAnswerLine(const std::string& line, int line_number) {
  // "Answer: 3" is stripped down to its number and returned as 2.
  const auto answer = ParseInt(ReplaceAll(ReplaceAll(line, "Answer", ""), ":", ""));
  Require(answer.has_value(), "line {} should give an answer: \"{}\"", line_number, line);
  return *answer - 1;
}

}  // namespace

std::vector<WrittenQuestion> ReadQuestionText(std::string_view text, int options_per_question) {
  const std::vector<std::string> lines = SplitLines(text);
  // The question and answer lines add two: four options make blocks of six lines.
  const int block = options_per_question + 2;
  Require(Count(lines) % block == 0, "{} lines do not make questions of {}", Count(lines), block);

  std::vector<WrittenQuestion> questions;
  for (int first = 0; first < Count(lines); first += block) {
    const int last = first + block - 1;
    questions.push_back({lines[first],
                         {lines.begin() + first + 1, lines.begin() + last},
                         ReadAnswerLine(lines[last], last + 1)});
  }
  return questions;
}

std::string WriteQuestionText(const std::vector<WrittenQuestion>& questions) {
  std::string text;
  for (const WrittenQuestion& written : questions) {
    text += written.question + "\n";
    for (const std::string& option : written.options) text += option + "\n";
    text += fmt::format("Answer: {}\n", written.correctChoice + 1);
  }
  return text;
}

}  // namespace nook::puzzles
