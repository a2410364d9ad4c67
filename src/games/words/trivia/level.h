#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/level_counts.h"
#include "engine/base/assets.h"

namespace nook::words {

struct TriviaQuestion {
  std::string currentQuestionData;
  int correctChoice = 0;
  std::vector<std::string> optionData;
};

/// Reads questions of seven lines each: "#Q " and the question, "^ " and the right answer, the
/// options "A " to "D ", and a separator. A question whose answer is none of its options is logged
/// and left out; a text of any other shape throws a DataError.
std::vector<TriviaQuestion> SetDataIntoQuestions(std::string_view text);

/// One category of questions, which is one level of the game.
struct TriviaData {
  std::string levelName;
  std::string levelIcon;
  std::vector<TriviaQuestion> questionsData;
};

/// The categories, each read from its own file under data/levels/trivia/.
struct TriviaDataContainer {
  static int CategoryCount();
  /// The category's file, such as "levels/trivia/animals.txt".
  static std::string PathOf(int level);
  static TriviaData GetData(const Assets& assets, int level);
  /// Titles and question counts for the level screen. A category that cannot be read is logged and
  /// counts no questions.
  static LevelCounts SetLevelInfo(const Assets& assets);
};

}  // namespace nook::words
