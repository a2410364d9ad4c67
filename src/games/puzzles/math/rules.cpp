/*
 * Works out the answers to math questions and draws the ordering questions. Calculator turns text
 * into a value and EquationHolds compares two such values. The solvers put each choice into the
 * question and keep the indexes for which the equation or the sequence rule holds. GetQuestion
 * finds the span for a question number and draws the numbers, their direction and their cells from
 * the Random it is given.
 */
#include "games/puzzles/math/rules.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "games/puzzles/shared/draws.h"

namespace nook::puzzles {
namespace {

/// Reads an expression by recursive descent, noting any fault on the way.
class Calculator {
 public:
  // Brackets are padded so that they split off as words: "(2 + 3) × 4" becomes seven tokens.
  // Operators get no padding and need spaces around them in the text.
  explicit Calculator(std::string_view expression)
      : tokens_(SplitWords(ReplaceAll(ReplaceAll(expression, "(", "( "), ")", " )"))) {}

  std::optional<int> Run() {
    const int value = Sum();
    // Tokens left over mean a malformed text: "2 3" reads the 2 and stops with one unread.
    if (failed_ || next_ != Count(tokens_)) return std::nullopt;
    return value;
  }

 private:
  bool Take(std::string_view token) {
    if (!IsIndex(tokens_, next_) || tokens_[next_] != token) return false;
    ++next_;
    return true;
  }

  // The flag stays set, so the 0 only lets the reading run on; Run then drops the value.
  int Fail() {
    failed_ = true;
    return 0;
  }

  // Takes whole products as its terms, from the left: 20 − 2 × 3 − 4 goes 20, 14, 10.
  int Sum() {
    int value = Product();
    while (true) {
      if (Take("+")) {
        value += Product();
      } else if (Take("−")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  int Product() {
    int value = Operand();
    while (true) {
      if (Take("×")) {
        value *= Operand();
      } else if (Take("÷")) {
        const int divisor = Operand();
        // The zero test must come first, since % by 0 is undefined. 12 ÷ 4 gives 3, while 13 ÷ 4
        // fails.
        value = divisor != 0 && value % divisor == 0 ? value / divisor : Fail();
      } else {
        return value;
      }
    }
  }

  int Operand() {
    if (Take("(")) {
      const int value = Sum();
      return Take(")") ? value : Fail();
    }
    if (!IsIndex(tokens_, next_)) return Fail();
    const std::optional<int> number = ParseInt(tokens_[next_++]);
    return number ? *number : Fail();
  }

  std::vector<std::string> tokens_;
  int next_ = 0;
  bool failed_ = false;
};

/// The gap from each term to the one `stride` places on.
std::vector<int> Gaps(const std::vector<int>& terms, int stride = 1) {
  std::vector<int> gaps;
  // {1, 4, 9, 16} gives {3, 5, 7}, or {8, 12} with a stride of 2. A list no longer than the stride
  // gives no gaps.
  for (int i = stride; i < Count(terms); ++i) gaps.push_back(terms[i] - terms[i - stride]);
  return gaps;
}

bool RepeatsEvery(const std::vector<int>& values, int period) {
  return std::ranges::all_of(Gaps(values, period), [](int gap) { return gap == 0; });
}

/// Each term is the one before times a small factor, plus a fixed amount.
bool Multiplies(const std::vector<int>& terms) {
  for (const int factor : {2, 3, 4}) {
    std::vector<int> rests;
    // For 1, 3, 7, 15 and factor 2 the rests are 1, 1, 1: double and add 1.
    for (int i = 1; i < Count(terms); ++i) rests.push_back(terms[i] - factor * terms[i - 1]);
    if (RepeatsEvery(rests, 1)) return true;
  }
  return false;
}

bool AddsLastTwo(const std::vector<int>& terms) {
  for (int i = 2; i < Count(terms); ++i) {
    if (terms[i] != terms[i - 1] + terms[i - 2]) return false;
  }
  return true;
}

template <class Predicate>
std::vector<int> ChoicesWhere(const std::vector<std::string>& choices, Predicate fits) {
  std::vector<int> found;
  for (int i = 0; i < Count(choices); ++i) {
    if (fits(choices[i])) found.push_back(i);
  }
  return found;
}

const QuestionsDescription& DescriptionOf(const AscendingDescendingOrderData& data, int number) {
  for (const QuestionsDescription& range : data.questionsDescriptions) {
    // Both ends belong to the span. Where spans overlap the first one wins, and a number outside
    // them all falls back to the first span.
    if (range.questionStart <= number && number <= range.questionEnd) return range;
  }
  return data.questionsDescriptions.front();
}

}  // namespace

std::optional<int> Evaluate(std::string_view expression) { return Calculator(expression).Run(); }

bool EquationHolds(std::string_view equation) {
  const std::vector<std::string> sides = Split(equation, '=');
  if (sides.size() != 2) return false;
  const std::optional<int> left = Evaluate(sides[0]);
  // Without the test of left, two sides that both fail would compare as equal.
  return left && left == Evaluate(sides[1]);
}

bool FollowsSimpleRule(const std::vector<int>& terms) {
  const bool gap_grows_evenly = RepeatsEvery(Gaps(Gaps(terms)), 1);
  // 1, 10, 2, 20, 3, 30 has the gaps 1, 10, 1, 10 at stride 2, which repeat every 2. It takes five
  // terms to compare anything; fewer pass.
  const bool two_rows_interleave = RepeatsEvery(Gaps(terms, 2), 2);
  // Reading the terms backwards catches rows that shrink: 81, 27, 9, 3 becomes a tripling row.
  return gap_grows_evenly || two_rows_interleave || AddsLastTwo(terms) || Multiplies(terms) ||
         Multiplies({terms.rbegin(), terms.rend()});
}

std::vector<int> SolveCalculation(const MathsPuzzleOptionQuestion& question) {
  return ChoicesWhere(question.options, [&](const std::string& option) {
    return EquationHolds(ReplaceAll(question.question, "?", option));
  });
}

std::vector<int> SolveSequence(const MathsPuzzleOptionQuestion& question) {
  return ChoicesWhere(question.options, [&](const std::string& option) {
    std::vector<int> terms;
    for (const std::string& term : Split(ReplaceAll(question.question, "?", option), ',')) {
      terms.push_back(ParseInt(term).value_or(0));
    }
    return FollowsSimpleRule(terms);
  });
}

std::vector<int> SolveEliminate(const EliminateTheNumberQuestion& question) {
  const std::string sum = Join(question.numbers(), " + ");
  return ChoicesWhere(question.numbers(), [&](const std::string& number) {
    // Strikes a number out by subtracting it from the full sum: "3,5,4" with 7 holds for 3 + 5 + 4
    // − 5.
    return EquationHolds(fmt::format("{} − {} = {}", sum, number, question.rightHandSide));
  });
}

std::vector<int> SolveOperator(const MathsPuzzleMultiChoiceQuestion& question) {
  const std::string equation = Join(question.tokens(), " ");
  return ChoicesWhere(question.options, [&](const std::string& option) {
    return EquationHolds(ReplaceAll(equation, MathsPuzzleMultiChoiceQuestion::kSlot, option));
  });
}

int GetTotalQuestion(const AscendingDescendingOrderData& data) {
  return data.questionsDescriptions.back().questionEnd;
}

AscendingDescendingQuestion GetQuestion(const AscendingDescendingOrderData& data,
                                        int question_number, Random& random) {
  const QuestionsDescription& range = DescriptionOf(data, question_number);
  AscendingDescendingQuestion question;
  int value = random.Range(range.minStartNumber, range.maxStartNumber);
  const int count = range.GetTotalCharacter(random);
  for (int i = 0; i < count; ++i) {
    // The first number already includes a step: a start of 10 with steps 3, 5 and 2 gives 13, 18,
    // 20.
    value += random.Range(range.minAddNumber, range.maxAddNumber);
    question.numbers.push_back(value);
  }
  if (random.Chance(range.acendingProbality)) {
    question.gameType = AscendingDescending_GameType::Descending_Order;
    // The list is kept in tapping order, so a descending question holds 20, 18, 13.
    std::ranges::reverse(question.numbers);
  }
  question.cellNos = DrawDistinct(kOrderGridCells, count, random);
  return question;
}

}  // namespace nook::puzzles
