#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "games/puzzles/shared/question_text.h"

namespace nook::puzzles {

inline constexpr std::string_view kAnalogyFile = "levels/analogy.json";
inline constexpr std::string_view kAnalogyTestFile = "levels/analogy_test.json";
inline constexpr int kAnalogyTerms = 4;

/// The first term is to the second as the third is to the right option.
struct ReasoningAndCalculationQuestion {
  /// The fourth stands in the answer box until the question is answered.
  std::vector<std::string> questionlist;
  std::vector<std::string> options;
  int correctChoice = 0;

  /// From a question written as "a:b,c:?".
  static ReasoningAndCalculationQuestion FromWritten(const WrittenQuestion& written);
  static ReasoningAndCalculationQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// One level.
struct ReasoningAndCalculationData {
  bool isInstructionOn = true;
  std::string instructionMessage;
  std::vector<ReasoningAndCalculationQuestion> storyQuestionDatas;

  static ReasoningAndCalculationData FromJson(const Json& json);
  Json ToJson() const;
};

struct ReasoningAnalogyDataContainer {
  std::vector<ReasoningAndCalculationData> AnalogyData;

  static ReasoningAnalogyDataContainer FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::puzzles
