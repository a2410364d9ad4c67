#pragma once

#include <string>

namespace nook {

/// What the main menu does with the score file as it opens.
struct ScoreJsonController {
  /// Builds the file if there is none and loads it otherwise.
  static void CheckScoreData();
  /// The mean of all games as a whole number, such as "57".
  static std::string OverAllScoreText();
};

}  // namespace nook
