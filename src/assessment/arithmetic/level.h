/*
 * Holds the arithmetic data as read from one JSON file: sets of calculations with their texts.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace nook::assessment {

inline constexpr char kArithmeticFile[] = "levels/assessment/arithmetic.json";

struct MathCalculation {
  std::string question;
  int Answer = 0;

  static MathCalculation FromJson(const Json& json);
};

// ItemWalk moves by position in CalculationData, up after a right answer and down after a wrong
// one, so the order decides what is asked next.
struct MathCalculationData {
  std::string instructionMessage;
  std::string helpMessage;
  /// From the easiest to the hardest.
  std::vector<MathCalculation> CalculationData;

  static MathCalculationData FromJson(const Json& json);
};

struct MathCalculationDataContainer {
  /// The first is played.
  std::vector<MathCalculationData> CalculationData;

  static MathCalculationDataContainer FromJson(const Json& json);
};

}  // namespace nook::assessment
