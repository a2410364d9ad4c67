#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "games/puzzles/math/level.h"

namespace nook::puzzles {

/// The value of an expression of whole numbers, + − × ÷ and brackets, × and ÷ binding tighter.
/// Nothing when it is malformed or a division leaves a remainder.
std::optional<int> Evaluate(std::string_view expression);

/// Whether both sides of "left = right" have the same value.
bool EquationHolds(std::string_view equation);

/// Whether the terms follow one of the rules that the number sequences are made from.
bool FollowsSimpleRule(const std::vector<int>& terms);

/// These four work out every choice that answers a question. A fair question has exactly one.
std::vector<int> SolveCalculation(const MathsPuzzleOptionQuestion& question);
std::vector<int> SolveSequence(const MathsPuzzleOptionQuestion& question);
std::vector<int> SolveEliminate(const EliminateTheNumberQuestion& question);
std::vector<int> SolveOperator(const MathsPuzzleMultiChoiceQuestion& question);

enum class AscendingDescending_GameType { Ascending_Order, Descending_Order };

/// Numbers scattered over the grid, to be tapped in order.
struct AscendingDescendingQuestion {
  AscendingDescending_GameType gameType = AscendingDescending_GameType::Ascending_Order;
  /// In the order in which they must be tapped.
  std::vector<int> numbers;
  /// The grid position of each number.
  std::vector<int> cellNos;
};

/// For an author's tools: the total that goes with the data's spans, the end of the last one.
int GetTotalQuestion(const AscendingDescendingOrderData& data);

AscendingDescendingQuestion GetQuestion(const AscendingDescendingOrderData& data,
                                        int question_number, Random& random);

}  // namespace nook::puzzles
