/*
 * Builds the options of multiple-choice questions: Neighbours proposes close numbers, and
 * WithOptions mixes wrong options with the right one.
 */
#include "makers/puzzles/options.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::makers {

puzzles::WrittenQuestion WithOptions(std::string question, const std::string& right,
                                     const std::vector<std::string>& wrong, Random& random,
                                     int option_count) {
  std::vector<std::string> options{right};
  for (const std::string& option : wrong) {
    if (Count(options) < option_count && !Has(options, option)) options.push_back(option);
  }
  Require(Count(options) == option_count, "too few wrong options for \"{}\"", question);
  random.Shuffle(options);
  return {std::move(question), options, IndexOf(options, right)};
}

std::vector<std::string> Neighbours(int value, int lowest, Random& random) {
  // The four numbers from `first` include `value`, which must not be below `lowest`, so three are
  // left. Value 2 with lowest 1 and a draw of 3 starts at 1 and gives 1, 3, 4.
  const int first = std::max(lowest, value - random.Range(0, kUsualOptions));
  std::vector<std::string> neighbours;
  for (int number = first; number < first + kUsualOptions; ++number) {
    if (number != value) neighbours.push_back(std::to_string(number));
  }
  return neighbours;
}

}  // namespace nook::makers
