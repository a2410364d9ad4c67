#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace nook::puzzles {

inline constexpr std::string_view kShapeCategoriesFile = "levels/shapes/categories.json";
inline constexpr std::string_view kShapeMemoryFile = "levels/shapes/memory.json";
inline constexpr std::string_view kShapeDifferenceFile = "levels/shapes/difference.json";
inline constexpr std::string_view kShapeSequenceFile = "levels/shapes/sequence.json";

/// A question uses this many pictures of its category.
inline constexpr int kShapesPerQuestion = 4;

/// Pictures of one kind. A picture is an emoji.
struct DisplayShapeCategory {
  std::string categoryName;
  std::vector<std::string> shapeSprites;

  static DisplayShapeCategory FromJson(const Json& json);
  Json ToJson() const;
};

struct ShapeCategoryContainer {
  std::vector<DisplayShapeCategory> categories;

  static ShapeCategoryContainer FromJson(const Json& json);
  Json ToJson() const;
};

/// A row with a blank, written as "0101*1,0": a digit for each shape, then the blank's digit.
struct ShapePattern {
  static constexpr char kBlank = '*';
  static constexpr int kMaxSymbols = 9;

  std::string symbols;
  int answer = 0;

  static ShapePattern FromJson(const Json& json);
  Json ToJson() const;
};

/// The data of one shape puzzle type.
struct ShapePuzzleDataBase {
  bool isInstruction = true;
  std::string instructionMessage;
  int totalQuestions = 0;

  static ShapePuzzleDataBase FromJson(const Json& json);
  Json ToJson() const;
};

struct ShapeSequancesData : ShapePuzzleDataBase {
  std::vector<ShapePattern> SequencePattern;

  static ShapeSequancesData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::puzzles
