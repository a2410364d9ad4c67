/*
 * Reads and writes the data of the shape puzzles: picture categories, the settings they share and
 * the patterns of the sequence game. The checks are made on reading, so that the code that builds
 * a row can turn pattern digits into indices without testing them again. Writing makes no checks
 * and produces the form that the readers take.
 */
#include "games/puzzles/shapes/level.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {
namespace {

bool IsShapeDigit(char symbol) { return symbol >= '0' && symbol < '0' + kShapesPerQuestion; }

}  // namespace

DisplayShapeCategory DisplayShapeCategory::FromJson(const Json& json) {
  DisplayShapeCategory read{json.Get<std::string>("categoryName"),
                            json.Get<std::vector<std::string>>("shapeSprites")};
  // Two equal pictures could end up as options that look the same while only one counts as right.
  Require(Count(read.shapeSprites) >= kShapesPerQuestion && AllDifferent(read.shapeSprites),
          "{} needs at least {} pictures, all different", read.categoryName, kShapesPerQuestion);
  return read;
}

Json DisplayShapeCategory::ToJson() const {
  return Json::Object({{"categoryName", categoryName}, {"shapeSprites", shapeSprites}});
}

ShapeCategoryContainer ShapeCategoryContainer::FromJson(const Json& json) {
  return {GetFilledList<DisplayShapeCategory>(json, "DisplayShapeCategory")};
}

Json ShapeCategoryContainer::ToJson() const {
  return Json::Object({{"DisplayShapeCategory", categories}});
}

ShapePattern ShapePattern::FromJson(const Json& json) {
  const auto text = json.As<std::string>();
  const std::vector<std::string> parts = Split(text, ',');
  // The order of the tests matters: parts[1] exists only if there are two parts, and front() needs
  // it not to be empty.
  Require(parts.size() == 2 && !parts[1].empty() && IsShapeDigit(parts[1].front()),
          "the pattern \"{}\" lacks its answer", text);
  const std::string& symbols = parts[0];
  Require(Count(symbols) <= kMaxSymbols, "the pattern \"{}\" is too long", text);
  // Both tests are needed. "01**" has a blank but only two digits where three are required, and
  // "01x1" has the three digits but no blank; "0101*" passes with four digits out of five symbols.
  Require(
      Has(symbols, kBlank) && std::ranges::count_if(symbols, IsShapeDigit) == Count(symbols) - 1,
      "the pattern \"{}\" must be one blank among the digits 0 to 3", text);
  return {symbols, parts[1].front() - '0'};
}

// Joins the two parts into the single string that FromJson splits, such as "0101*,0".
Json ShapePattern::ToJson() const { return fmt::format("{},{}", symbols, answer); }

ShapePuzzleDataBase ShapePuzzleDataBase::FromJson(const Json& json) {
  return {json.Get<bool>("isInstruction"), json.Get<std::string>("instructionMessage"),
          GetQuestionTotal(json, "totalQuestions")};
}

Json ShapePuzzleDataBase::ToJson() const {
  return Json::Object({{"isInstruction", isInstruction},
                       {"instructionMessage", instructionMessage},
                       {"totalQuestions", totalQuestions}});
}

ShapeSequancesData ShapeSequancesData::FromJson(const Json& json) {
  // Both parts read the same JSON object, so the shared settings stand beside the pattern list and
  // not in an object of their own.
  return {ShapePuzzleDataBase::FromJson(json),
          GetFilledList<ShapePattern>(json, "SequencePattern")};
}

Json ShapeSequancesData::ToJson() const {
  return ShapePuzzleDataBase::ToJson().Set("SequencePattern", SequencePattern);
}

}  // namespace nook::puzzles
