#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "assessment/chain.h"
#include "playtest/bots/assessment/steps.h"

namespace nook::assessment {

/// The real program, and a way to read a score panel.
class AssessmentTest : public ::testing::Test {
 protected:
  /// Waits for the end of the run, and gives the text of each score row.
  std::vector<std::string> ScoreRows() {
    driver_.Until("Complete", kLongestRun);
    std::vector<std::string> rows;
    for (const Node* row : driver_.FindAll("ScoreRow")) rows.push_back(driver_.TextOf(*row));
    return rows;
  }

  /// The run must fail, with no score and without setting `flag`.
  void ExpectFailedRun(Flag flag) {
    driver_.Until("Try again", 2);
    EXPECT_EQ(driver_.Find("ScorePanel"), nullptr);
    EXPECT_FALSE(flag.IsDone());
  }

  static constexpr float kLongestRun = 200;
  playtest::Driver driver_;
};

}  // namespace nook::assessment
