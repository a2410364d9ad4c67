/*
 * Checks values read from level data and stops at the first that breaks a rule, so that the games
 * can rely on counts, indexes and enumerators being in range.
 */
#include "games/puzzles/shared/level_checks.h"

#include <algorithm>

namespace nook::puzzles {
namespace {

constexpr int kMaxQuestions = 1000;

}  // namespace

void CheckOptions(const std::vector<std::string>& options, int correct_choice) {
  Require(Count(options) >= kMinOptions && Count(options) <= kMaxOptions,
          "a question has {} options", Count(options));
  Require(AllDifferent(options), "a question offers the same option twice");
  Require(IsIndex(options, correct_choice), "the right option, {}, is not among the {} offered",
          correct_choice, Count(options));
}

// Takes a copy because it sorts, which brings equal texts next to each other. An empty list
// passes.
bool AllDifferent(std::vector<std::string> texts) {
  std::ranges::sort(texts);
  return std::ranges::adjacent_find(texts) == texts.end();
}

int GetBounded(const Json& json, std::string_view key, int low, int high) {
  const int value = json.Get<int>(key);
  // Both bounds are allowed: for 1 to 1000, 1000 passes and 1001 throws.
  Require(value >= low && value <= high, "{} is {}, not {} to {}", key, value, low, high);
  return value;
}

int GetQuestionTotal(const Json& json, std::string_view key) {
  return GetBounded(json, key, 1, kMaxQuestions);
}

}  // namespace nook::puzzles
