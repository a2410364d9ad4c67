/*
 * Draws the pictures for shape questions and solves pattern rows. A draw takes four shuffled
 * pictures from one category; an odd-one-out question makes groups of the first three and a single
 * exception of the fourth. A pattern is solved by trying the digits 0 to 3 in its blank.
 */
#include "games/puzzles/shapes/rules.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "games/puzzles/shared/draws.h"

namespace nook::puzzles {
namespace {

constexpr int kMinShapes = 7;
constexpr int kRepeatedShapes = kShapesPerQuestion - 1;
/// A repeat is only seen when this many shapes have come round again.
constexpr int kMinRepeated = 2;

bool Repeats(const std::string& row) {
  // A row repeats when what is left after dropping `period` symbols is also how it begins:
  // "010101" less two is "0101". The bound keeps at least two symbols to compare.
  for (int period = 1; period + kMinRepeated <= Count(row); ++period) {
    if (row.starts_with(row.substr(period))) return true;
  }
  return false;
}

bool Mirrors(const std::string& row) { return std::equal(row.begin(), row.end(), row.rbegin()); }

}  // namespace

std::vector<std::string> DrawShapes(const ShapeCategoryContainer& container, Random& random) {
  std::vector<std::string> shapes = random.Shuffled(random.Pick(container.categories).shapeSprites);
  shapes.resize(kShapesPerQuestion);
  return shapes;
}

OddOneOut MakeOddOneOut(const ShapeCategoryContainer& container, Random& random) {
  const std::vector<std::string> kinds = DrawShapes(container, random);
  const int count = random.Range(kMinShapes, kOddOneOutPlaces);
  OddOneOut question;
  // For a count of 9, the 8 shapes besides the odd one split into 3, 3 and 2.
  for (int kind = 0; kind < kRepeatedShapes; ++kind) {
    // The groups are as even as can be, the larger ones first.
    const int group = (count - 1 + kRepeatedShapes - 1 - kind) / kRepeatedShapes;
    question.shapes.insert(question.shapes.end(), group, kinds[kind]);
  }
  question.odd = random.Range(0, count);
  question.shapes.insert(question.shapes.begin() + question.odd, kinds.back());
  question.places = DrawDistinct(kOddOneOutPlaces, count, random);
  return question;
}

std::vector<int> SolvePattern(const std::string& symbols) {
  std::vector<int> digits;
  for (int digit = 0; digit < kShapesPerQuestion; ++digit) {
    std::string row = symbols;
    std::ranges::replace(row, ShapePattern::kBlank, static_cast<char>('0' + digit));
    if (Repeats(row) || Mirrors(row)) digits.push_back(digit);
  }
  return digits;
}

}  // namespace nook::puzzles
