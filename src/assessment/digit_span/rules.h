#pragma once

#include <string>

#include "assessment/digit_span/level.h"
#include "assessment/frame/score.h"

namespace nook::assessment {

/// The digits of the practice item.
std::string HelpQuestion(bool backward);
/// What the player must type after seeing `digits`.
std::string ExpectedAnswer(const std::string& digits, bool backward);

/// The walk through a digit table: a row harder after a right answer, a row easier after a wrong
/// one, and always a column further, until it leaves the table.
class Staircase {
 public:
  Staircase(const ForwardBackwardNumber& data, bool backward);

  bool IsOnTable() const;
  const std::string& digits() const { return data_.GetWordAtIndex(backward_, row_, column_); }
  void Move(bool correct);

 private:
  const ForwardBackwardNumber& data_;
  bool backward_;
  int row_;
  int column_ = 0;
};

/// The band of a run, which goes by the seconds per right answer and digit of the longest answer.
std::string DigitSpanLevel(Totals totals, int longest_answer, bool backward);

}  // namespace nook::assessment
