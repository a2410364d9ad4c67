// The four math puzzle types that are played in sub-levels. Each is drawn as a question text, such
// as an author could write by hand, and imported from that.

#include <array>
#include <functional>
#include <numeric>

#include "engine/base/strings.h"
#include "games/puzzles/math/rules.h"
#include "games/puzzles/shared/draws.h"
#include "makers/maker.h"
#include "makers/puzzles/options.h"

namespace nook::makers {
namespace {

using namespace puzzles;

// Draws the questions of the four types, checks them and writes one JSON file per type. The write
// function of a MathType turns a running question number into a WrittenQuestion; the number
// divided by kSubLevelQuestions is the sub-level. DrawText keeps a question when it is new and the
// solver finds just the stated choice. Make then reads the collected text back, imports it into
// the game's types and cuts it into sub-levels.
constexpr int kSubLevels = 10;
constexpr int kQuestions = kSubLevels * kSubLevelQuestions;
constexpr int kLargestResult = 999;
// WriteOperator offers these as options in this order and looks its answer up by text, so the
// signs must be the very ones used in kForms.
const std::vector<std::string> kOperators{"+", "−", "×", "÷"};

/// The forms of each sub-level's calculations. A letter stands for a number: s is 2 to 9, t 11 to
/// 19, m 11 to 49, l 51 to 99 and h 101 to 499.
using Forms = std::array<std::string_view, kSubLevelQuestions>;
constexpr std::array<Forms, kSubLevels> kForms{{
    {"s + s", "t − s", "s × s", "t + s", "t ÷ s"},
    {"m + s", "m − s", "s × s", "m ÷ s", "m + t"},
    {"m + m", "l − m", "t × s", "l ÷ s", "s + s + t"},
    {"l + m", "m + t − s", "l ÷ t", "s × s + s", "l − t − s"},
    {"s × s − t", "m ÷ s + t", "m × s", "m + m − t", "t + s × s"},
    {"l − s × s", "h − l", "t × s + m", "m − l ÷ s", "h ÷ s"},
    {"s × s × s", "l ÷ s × s", "h + h", "t × s − m", "m + t × s"},
    {"s × s + s × s", "t × t", "h − t × s", "l ÷ s + m ÷ s", "h ÷ t"},
    {"t × s − s × s", "m × s − l", "h ÷ s + m", "l + m − s × s", "m × s ÷ s"},
    {"m × t", "t × t − l", "h ÷ t × s", "m × s + t × s", "h − l ÷ s × s"},
}};

int DrawNumber(char size, Random& random) {
  struct Size {
    char letter;
    int low;
    int high;
  };
  constexpr Size kSizes[]{
      {'s', 2, 9}, {'t', 11, 19}, {'m', 11, 49}, {'l', 51, 99}, {'h', 101, 499}};
  // The letter must be one of the table's, since the result of find is read at once; kForms uses
  // no others. Range leaves out its upper end, hence the + 1 below.
  const Size& found = *std::ranges::find(kSizes, size, &Size::letter);
  return random.Range(found.low, found.high + 1);
}

struct Calculation {
  std::vector<std::string> tokens;
  int value = 0;
};

/// Numbers at even places, operators between them; no number twice, and a modest positive value.
Calculation DrawCalculation(int question, Random& random) {
  while (true) {
    // Question 7 takes row 1, form 2, which is "s × s". Each try starts again from the form,
    // because the letters are overwritten with numbers.
    auto tokens = SplitWords(kForms[question / kSubLevelQuestions][question % kSubLevelQuestions]);
    std::vector<std::string> numbers;
    for (int i = 0; i < Count(tokens); i += 2) {
      tokens[i] = std::to_string(DrawNumber(tokens[i].front(), random));
      numbers.push_back(tokens[i]);
    }
    // An expression without a value counts as 0, so the lower bound below sends it back to be
    // drawn again.
    const int value = Evaluate(Join(tokens, " ")).value_or(0);
    if (value > 1 && value <= kLargestResult && AllDifferent(numbers)) return {tokens, value};
  }
}

/// Likely slips. Large values get one with the same last digit, so that digit does not give them
/// away.
std::vector<std::string> Slips(int value, Random& random) {
  constexpr int kTen = 10;
  if (value <= 2 * kTen) return Neighbours(value, 1, random);
  // For 56 with +10 and -2 this gives 66, 54 and 64, so both last digits occur twice. The three
  // differ from each other and from the value, and they stay positive because the value is at
  // least 21 here.
  const int ten = random.Chance(0.5f) ? kTen : -kTen;
  const int near = random.Pick(std::array{-2, -1, 1, 2});
  return {std::to_string(value + ten), std::to_string(value + near),
          std::to_string(value + ten + near)};
}

WrittenQuestion WriteCalculation(int question, Random& random) {
  const Calculation sum = DrawCalculation(question, random);
  return WithOptions(Join(sum.tokens, " ") + " = ?", std::to_string(sum.value),
                     Slips(sum.value, random), random);
}

WrittenQuestion WriteOperator(int question, Random& random) {
  Calculation sum = DrawCalculation(question, random);
  // Operators are at odd places: five tokens give a draw of 0 or 1, so place 1 or 3. The reference
  // points into the tokens, which is why the choice is looked up before the slot overwrites the
  // sign.
  std::string& hidden = sum.tokens[2 * random.Range(0, Count(sum.tokens) / 2) + 1];
  const int choice = IndexOf(kOperators, hidden);
  hidden = MathsPuzzleMultiChoiceQuestion::kSlot;
  return {fmt::format("{},=,{}", Join(sum.tokens, ","), sum.value), kOperators, choice};
}

WrittenQuestion WriteEliminate(int question, Random& random) {
  constexpr std::array<int, kSubLevels> kCounts{3, 3, 4, 4, 4, 5, 5, 5, 6, 6};
  constexpr std::array<int, kSubLevels> kLargest{9, 20, 12, 25, 40, 15, 30, 50, 30, 60};
  const int sub_level = question / kSubLevelQuestions;
  // The draw starts at 0, and the loop below raises the numbers themselves by 1 before they are
  // summed. With 4, 7, 2 and extra 1 the total is 13 - 7 = 6, written "4,7,2=6". The numbers are
  // the choices, so the options stay empty.
  std::vector<int> numbers = DrawDistinct(kLargest[sub_level], kCounts[sub_level], random);
  std::vector<std::string> texts;
  for (int& number : numbers) texts.push_back(std::to_string(++number));
  const int extra = random.Index(numbers);
  const int total = std::accumulate(numbers.begin(), numbers.end(), 0) - numbers[extra];
  return {fmt::format("{}={}", Join(texts, ","), total), {}, extra};
}

/// The kinds of number sequence, from the easiest to spot.
enum class Rule {
  kAdd,
  kSubtract,
  kMultiply,
  kHalve,
  kGrowingGap,
  kSeesaw,
  kLastTwo,
  kWoven,
  kTwoStep
};
// Must match the number of rules above, as WriteSequence turns numbers up to kRuleCount - 1 into a
// Rule.
constexpr int kRuleCount = 9;

// Appends terms until there are `count`. `next` gets the last term, the one before it and the
// place of the new one. With a single starting term, `before` equals `last` at place 1. There must
// be at least one starting term.
std::vector<int> Unfold(std::vector<int> terms, int count,
                        const std::function<int(int last, int before, int place)>& next) {
  while (Count(terms) < count) {
    const int place = Count(terms);
    terms.push_back(next(terms[place - 1], terms[std::max(0, place - 2)], place));
  }
  return terms;
}

std::vector<int> DrawTerms(Rule rule, int sub_level, Random& random) {
  constexpr int kTerms = 6;
  const int start = random.Range(1, 10 + 4 * sub_level);
  const int small = random.Range(1, 4 + sub_level);
  const int step = random.Range(2, 6 + 2 * sub_level);
  const int twist = random.Range(1, 4);
  switch (rule) {
    case Rule::kAdd:
      return Unfold({start}, kTerms, [&](int last, int, int) { return last + step; });
    // Starting six steps up keeps the terms positive: start 3 and step 4 give 27, 23, 19, 15, 11,
    // 7.
    case Rule::kSubtract:
      return Unfold({start + kTerms * step}, kTerms,
                    [&](int last, int, int) { return last - step; });
    case Rule::kMultiply:
      return Unfold({small}, kTerms, [&](int last, int, int) { return last * (2 + twist / 3); });
    case Rule::kGrowingGap:
      // Start 5, small 2 and twist 3 give 5, 7, 12, 20 and so on, with gaps of 2, 5 and 8.
      return Unfold({start}, kTerms,
                    [&](int last, int, int place) { return last + small + twist * (place - 1); });
    case Rule::kSeesaw:
      return Unfold({start}, kTerms + 1, [&](int last, int, int place) {
        return place % 2 == 1 ? last + step + twist : last - twist;
      });
    case Rule::kHalve:
      // The shift by five places makes all five halvings exact: 3 becomes 96, 48, 24, 12, 6, 3.
      return Unfold({(small + twist) << (kTerms - 1)}, kTerms,
                    [](int last, int, int) { return last / 2; });
    case Rule::kLastTwo:
      return Unfold({small, small + twist}, kTerms + 1,
                    [](int last, int before, int) { return last + before; });
    case Rule::kWoven:
      // Two sequences take turns: even places climb by step, odd places fall by twist.
      return Unfold({small, 40 + start}, kTerms + 1, [&](int, int before, int place) {
        return place % 2 == 0 ? before + step : before - twist;
      });
    case Rule::kTwoStep:
      break;
  }
  return Unfold({small}, kTerms, [&](int last, int, int) { return 2 * last + twist; });
}

WrittenQuestion WriteSequence(int question, Random& random) {
  // Each sub-level brings in one more rule, and keeps up to three of those before it.
  constexpr int kRulesInPlay = 4;
  const int sub_level = question / kSubLevelQuestions;
  const int newest = std::min(sub_level + 1, kRuleCount - 1);
  // Sub-level 3 has newest 4 and questions 15 to 19, whose remainders 3, 0, 1, 2, 3 give rules 1,
  // 4, 3, 2, 1. The divisor is at most newest + 1, so the result does not fall below 0.
  const auto rule = static_cast<Rule>(newest - question % std::min(newest + 1, kRulesInPlay));
  const std::vector<int> terms = DrawTerms(rule, sub_level, random);

  const bool ask_last = sub_level == 0 || rule == Rule::kWoven || random.Chance(0.5f);
  // When the last term is not asked for, the gap falls on one of the two before it. A woven
  // sequence asks for its last term, whose own strand shows three earlier ones.
  const int gap = ask_last ? Count(terms) - 1 : random.Range(Count(terms) - 3, Count(terms) - 1);
  std::vector<std::string> texts;
  for (const int term : terms) texts.push_back(std::to_string(term));
  const std::string answer = std::exchange(texts[gap], "?");
  return WithOptions(Join(texts, ", "), answer, Slips(terms[gap], random), random);
}

MathsPuzzleOptionQuestion ImportOption(const WrittenQuestion& written) {
  return {written.question, written.options, written.correctChoice};
}

MathsPuzzleMultiChoiceQuestion ImportOperator(const WrittenQuestion& written) {
  return {written.question, written.options, {written.correctChoice}};
}

EliminateTheNumberQuestion ImportEliminate(const WrittenQuestion& written) {
  const std::vector<std::string> sides = Split(written.question, '=');
  Require(sides.size() == 2, "\"{}\" is not an equation", written.question);
  return {sides[0], sides[1], written.correctChoice};
}

/// With its gap filled, so that one sequence does not return with the gap elsewhere.
std::string Answered(const WrittenQuestion& written) {
  // Eliminate questions have no options to index, and their text has no gap to fill.
  if (written.options.empty()) return written.question;
  return ReplaceAll(written.question, "?", written.options[written.correctChoice]);
}

// Holds what sets one puzzle type apart from another. `options` is the number of options per
// question, 0 where the numbers themselves are the choices. `write` and `import` must fit each
// other, since import gets what write made, once directly and once by way of the text.
template <class Question>
struct MathType {
  std::string_view file;
  std::string_view instruction;
  int options;
  WrittenQuestion (*write)(int question, Random& random);
  Question (*import)(const WrittenQuestion& written);
  std::vector<int> (*solve)(const Question& question);

  /// Questions that differ from each other and have one solution each.
  std::string DrawText(Random& random) const {
    std::vector<WrittenQuestion> questions;
    while (Count(questions) < kQuestions) {
      // A rejected question is drawn again under the same number, and so at the same difficulty.
      const WrittenQuestion next = write(Count(questions), random);
      const bool is_new = std::ranges::count(questions, Answered(next), Answered) == 0;
      // The solver must return a single choice, and that the stated one; a question with several
      // solutions or none is dropped.
      if (is_new && solve(import(next)) == std::vector{next.correctChoice}) {
        questions.push_back(next);
      }
    }
    return WriteQuestionText(questions);
  }

  void Make(Workshop& shop) const {
    std::vector<Question> questions;
    for (const WrittenQuestion& written : ReadQuestionText(DrawText(shop.random()), options)) {
      questions.push_back(import(written));
    }
    SubLevelData<Question> data;
    data.instructionMessage = instruction;
    // kQuestions is a multiple of the group size, so no question is lost as a rest.
    for (auto& group : InGroupsOf(kSubLevelQuestions, questions)) data.LevelData.push_back({group});
    shop.WriteJson(file, data.ToJson());
  }
};

void MakeMath(Workshop& shop) {
  MathType<MathsPuzzleOptionQuestion>{
      kCalculationFile,
      "Work out the calculation and tap its result. Multiply and divide before you add and "
      "subtract: 2 + 3 × 4 makes 14. Get all five right to move on to the next set.",
      kUsualOptions,
      WriteCalculation,
      ImportOption,
      SolveCalculation}
      .Make(shop);
  MathType<EliminateTheNumberQuestion>{
      kEliminateFile,
      "The numbers should add up to the total, but there is one too many. Tap the number that has "
      "to go. Get all five right to move on to the next set.",
      0,
      WriteEliminate,
      ImportEliminate,
      SolveEliminate}
      .Make(shop);
  MathType<MathsPuzzleMultiChoiceQuestion>{
      kOperatorsFile,
      "Tap the sign that makes the equation true. Multiplying and dividing come before adding and "
      "subtracting. Get all five right to move on to the next set.",
      kUsualOptions,
      WriteOperator,
      ImportOperator,
      SolveOperator}
      .Make(shop);
  MathType<MathsPuzzleOptionQuestion>{
      kSequenceFile,
      "Find the rule that the numbers follow and tap the missing one. In 2, 5, 8, ?, 14 each step "
      "adds 3, so 11 is missing. Get all five right to move on to the next set.",
      kUsualOptions,
      WriteSequence,
      ImportOption,
      SolveSequence}
      .Make(shop);
}

const Maker kMaker("math_puzzles", MakeMath);

}  // namespace
}  // namespace nook::makers
