/*
 * Makes the ten items of a mental arithmetic test. Small builders turn operands into a question
 * and its answer, and one pass draws an item for each step from easy to hard. The whole set is
 * drawn again until all answers differ, then wrapped with its instructions and written.
 */
#include <set>

#include "assessment/arithmetic/level.h"
#include "makers/assessment/write_checked.h"

namespace nook::makers {
namespace {

Json Item(const std::string& question, int answer) {
  return Json::Object({{"question", question}, {"Answer", answer}});
}

Json Sum(int first, int second) {
  return Item(fmt::format("{} + {}", first, second), first + second);
}

// Takes the result and builds the question backwards, so the answer cannot turn negative: 5 and 6
// give "11 − 6".
Json Difference(int rest, int taken) {
  return Item(fmt::format("{} − {}", rest + taken, taken), rest);
}

Json Product(int first, int second) {
  return Item(fmt::format("{} × {}", first, second), first * second);
}

// Multiplying first makes the division come out even: 6 and 3 give "18 ÷ 3".
Json Quotient(int result, int divisor) {
  return Item(fmt::format("{} ÷ {}", result * divisor, divisor), result);
}

Json ProductLess(int first, int second, int taken) {
  return Item(fmt::format("({} × {}) − {}", first, second, taken), first * second - taken);
}

// The product must come before the division, as 25 / 100 alone would be 0 in whole numbers. The
// result is exact only if 100 divides that product.
Json Percentage(int percent, int whole) {
  return Item(fmt::format("{}% of {}", percent, whole), whole * percent / 100);
}

/// From the easiest to the hardest. The rest of the chain waits behind this test, so even the last
/// takes no more than two small steps.
std::vector<Json> MakeItems(Random& random) {
  // Both bounds are included: from(3, 5) can give 3, 4 or 5.
  const auto from = [&random](int low, int high) { return random.Range(low, high + 1); };
  // Drawn in a braced list, whose order is fixed, so that every compiler makes the same items.
  const auto make = [](Json (*item)(int, int), std::pair<int, int> numbers) {
    return item(numbers.first, numbers.second);
  };
  std::vector<Json> items;
  items.push_back(make(Sum, {from(3, 5), from(2, 4)}));
  items.push_back(make(Difference, {from(5, 9), from(6, 8)}));
  items.push_back(make(Product, {from(3, 5), from(6, 8)}));
  items.push_back(make(Quotient, {from(6, 9), from(3, 5)}));
  // The units always carry here, as both are at least 5: 25 + 15 is the smallest sum.
  items.push_back(make(Sum, {from(25, 29), from(15, 19)}));
  items.push_back(make(Difference, {from(35, 39), from(26, 29)}));
  items.push_back(make(Product, {from(13, 17), from(4, 6)}));
  // Multiples of 20 keep a quarter whole: 120 gives 30 and 180 gives 45.
  items.push_back(make(Percentage, {25, 20 * from(6, 9)}));
  items.push_back(make(Quotient, {from(13, 18), from(6, 8)}));
  // Drawn on its own line because the order of arguments in a plain call is not fixed; only one
  // draw is left inside the call.
  const int factor = from(12, 14);
  items.push_back(ProductLess(factor, 7, from(15, 19)));
  return items;
}

/// Draws until no two items have the same answer.
std::vector<Json> MakeVariedItems(Random& random) {
  while (true) {
    const std::vector<Json> items = MakeItems(random);
    std::set<int> answers;
    for (const Json& item : items) answers.insert(item.Get<int>("Answer"));
    // The set drops repeats, so equal sizes mean distinct answers. The first sum and the first
    // difference can both give 5 to 9, for example.
    if (answers.size() == items.size()) return items;
  }
}

void MakeArithmetic(Workshop& workshop) {
  const Json set = Json::Object(
      {{"instructionMessage",
        "Work out ten calculations in your head, and type each result as a whole number. For 6 × 3 "
        "you type 18.\n\nThere is no time limit, but a third wrong answer ends the test."},
       {"helpMessage", "Type the result, then tap Submit."},
       {"CalculationData", MakeVariedItems(workshop.random())}});
  // The same key names two levels: the outer list holds this one set, the inner list its items.
  WriteChecked<assessment::MathCalculationDataContainer>(
      workshop, assessment::kArithmeticFile,
      Json::Object({{"CalculationData", Json::Array().Push(set)}}));
}

const Maker kMaker("assessment_arithmetic", MakeArithmetic);

}  // namespace
}  // namespace nook::makers
