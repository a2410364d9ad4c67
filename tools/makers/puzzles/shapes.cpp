// The picture categories of the shape puzzles and the patterns of the shape sequence.

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/puzzles/shapes/rules.h"
#include "makers/maker.h"

namespace nook::makers {
namespace {

using namespace puzzles;

constexpr int kSequenceQuestions = 5;
constexpr int kBlanksPerRow = 2;

/// Rows that repeat a unit at least twice, and rows that mirror themselves. A mirror of five is
/// too short: in "012*0" a fourth shape would do as well.
constexpr std::string_view kRows[]{
    "01010",   "010101",  "0101010",  "012012",   "0120120",  "01201201", "001001",   "0010010",
    "011011",  "0110110", "00110011", "01230123", "01020102", "00120012", "01120112", "01220122",
    "0011001", "012210",  "0123210",  "0112110",  "01233210", "0012100"};

ShapeCategoryContainer PopulateDisplayShapeCategory(const Workshop& shop) {
  ShapeCategoryContainer container;
  for (const std::string& line : shop.ReadMaterialLines("puzzles/material/shape_categories.txt")) {
    const std::vector<std::string> words = SplitWords(line);
    container.categories.push_back({words.front(), {words.begin() + 1, words.end()}});
  }
  return container;
}

/// The ways to blank one place of the row's second half so that one shape alone fits there.
std::vector<ShapePattern> FairBlanks(std::string_view row) {
  std::vector<ShapePattern> patterns;
  for (int place = Count(row) / 2; place < Count(row); ++place) {
    ShapePattern pattern{std::string(row), row[place] - '0'};
    pattern.symbols[place] = ShapePattern::kBlank;
    if (SolvePattern(pattern.symbols) == std::vector{pattern.answer}) patterns.push_back(pattern);
  }
  return patterns;
}

void MakeShapes(Workshop& shop) {
  shop.WriteJson(kShapeCategoriesFile, PopulateDisplayShapeCategory(shop));

  ShapeSequancesData data;
  data.instructionMessage =
      "The row repeats itself, or reads the same from both ends. Tap the picture that belongs in "
      "the blank.";
  data.totalQuestions = kSequenceQuestions;
  for (const std::string_view row : kRows) {
    const std::vector<ShapePattern> fair = shop.random().Shuffled(FairBlanks(row));
    data.SequencePattern.insert(data.SequencePattern.end(), fair.begin(),
                                fair.begin() + std::min(kBlanksPerRow, Count(fair)));
  }
  shop.WriteJson(kShapeSequenceFile, data.ToJson());
}

const Maker kMaker("shape_puzzles", MakeShapes);

}  // namespace
}  // namespace nook::makers
