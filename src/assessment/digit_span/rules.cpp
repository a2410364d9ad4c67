/*
 * Decides what counts as right, which item comes next and what level a run reaches.
 */
#include "assessment/digit_span/rules.h"

#include "core/helpers/string_extensions.h"

namespace nook::assessment {
namespace {

constexpr int kForwardStartRow = 3;
constexpr int kBackwardStartRow = 2;

}  // namespace

std::string HelpQuestion(bool backward) { return backward ? "372" : "471"; }

std::string ExpectedAnswer(const std::string& digits, bool backward) {
  return backward ? StringExtension::Reverse(digits) : digits;
}

Staircase::Staircase(const ForwardBackwardNumber& data, bool backward)
    : data_(data), backward_(backward), row_(backward ? kBackwardStartRow : kForwardStartRow) {}

bool Staircase::IsOnTable() const {
  return row_ >= 0 && row_ < data_.row && column_ < data_.column;
}

// The column moves on each time, so a run ends even if right and wrong answers alternate. Four
// wrong answers from row 3 lead to row -1, off the table.
void Staircase::Move(bool correct) {
  row_ += correct ? 1 : -1;
  ++column_;
}

std::string DigitSpanLevel(Totals totals, int longest_answer, bool backward) {
  // Without a right answer there is no average, and the division below would be by zero.
  if (totals.score == 0) return "";
  const float average = RoundSeconds(totals.responseTime / static_cast<float>(totals.score));
  return ScoreLevel(static_cast<int>(average / static_cast<float>(longest_answer)),
                    backward ? kBackwardSpanBands : kForwardSpanBands);
}

}  // namespace nook::assessment
