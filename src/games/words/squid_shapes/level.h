#pragma once

#include "core/kits/string_table.h"
#include "games/words/plain/level.h"

namespace nook::words {

enum class SquidSizeType { FOUR_BY_FOUR, FIVE_BY_FIVE };

enum class SquidSlotShapeType {
  Single_Box,
  Square_Shape,  // Has no piece; a level that holds one is refused.
  Double_Box_Horizontal,
  Double_Box_Vertical,
  LShape_Box_Right,
  LShape_Box_Left,
  Diagonal_Box_Right,
  Diagonal_Box_Left,
  Triple_Box_Vertical,
  Triple_Box_Hor,
  Seven_Shape
};

/// A piece. Cells are numbered row by row from the top left.
struct SquidShapeData {
  static SquidShapeData FromJson(const Json& json);
  Json ToJson() const;

  SquidSlotShapeType ShapeType{};
  /// Its letters, in the order of the shape's boxes.
  Texts squidBoxDatas;
  /// The cell on which its anchor box belongs.
  int CorrectDropSlotIndex = 0;
};

/// A board with some letters given, and the pieces that fill its empty cells.
struct SquidQuestions {
  static constexpr int kMostPieces = 8;
  static SquidQuestions FromJson(const Json& json);
  Json ToJson() const;

  int width() const { return squidSizeType == SquidSizeType::FOUR_BY_FOUR ? 4 : 5; }

  StringTable table;
  SquidSizeType squidSizeType{};
  std::vector<SquidShapeData> dragShapes;
};

/// One board.
struct SquidLevelData : LevelTexts {
  static constexpr LevelFile kFile{"levels/squid_shapes.json", "squidLevelDatas"};
  static SquidLevelData FromJson(const Json& json);
  Json ToJson() const;

  SquidQuestions question;
};

}  // namespace nook::words
