/*
 * Turns boards and their pieces into JSON and back, and checks at load that a level holds
 * together. Each piece is checked alone first, for a known shape and the right number of letters.
 * The whole board is then tried out on a SquidBoard, which relies on both of those facts.
 */
#include "games/words/squid_shapes/level.h"

#include "games/words/squid_shapes/rules.h"

namespace nook::words {

SquidShapeData SquidShapeData::FromJson(const Json& json) {
  const SquidShapeData piece{json.Get<SquidSlotShapeType>("ShapeType"),
                             ReadWords(json, "squidBoxDatas", kUnlimited, 1),
                             json.Get<int>("CorrectDropSlotIndex")};
  const int boxes = Count(BoxesOf(piece.ShapeType));
  Require(boxes > 0, "there is no piece of shape {}", static_cast<int>(piece.ShapeType));
  // Letters and boxes are paired by index later on, so the counts must agree: an LShape_Box_Right
  // needs exactly three.
  Require(Count(piece.squidBoxDatas) == boxes, "the piece needs {} letters", boxes);
  return piece;
}

Json SquidShapeData::ToJson() const {
  return Json::Object({{"ShapeType", static_cast<int>(ShapeType)},
                       {"squidBoxDatas", squidBoxDatas},
                       {"CorrectDropSlotIndex", CorrectDropSlotIndex}});
}

SquidQuestions SquidQuestions::FromJson(const Json& json) {
  const SquidQuestions question{json.Get<StringTable>("table"),
                                json.Get<SquidSizeType>("squidSizeType"),
                                ReadList<SquidShapeData>(json, "dragShapes", kMostPieces)};
  const int width = question.width();
  Require(question.table.colssss() == width && question.table.rowsss() == width,
          "the table must be {0} by {0}", width);
  // The pieces are laid down in turn and stay there, so one that leaves the board, covers a given
  // letter or overlaps an earlier piece is refused. The table's size is checked before this
  // because cell numbers are worked out from the width and then index the table's letters.
  SquidBoard board(question);
  for (int piece = 0; piece < Count(question.dragShapes); ++piece) {
    Require(board.Place(piece, question.dragShapes[piece].CorrectDropSlotIndex),
            "piece {} does not fit where it belongs", piece);
  }
  return question;
}

Json SquidQuestions::ToJson() const {
  return Json::Object({{"table", table},
                       {"squidSizeType", static_cast<int>(squidSizeType)},
                       {"dragShapes", dragShapes}});
}

SquidLevelData SquidLevelData::FromJson(const Json& json) {
  return {LevelTexts::FromJson(json), json.Get<SquidQuestions>("question")};
}

Json SquidLevelData::ToJson() const { return WriteLevel(*this, {{"question", question}}); }

}  // namespace nook::words
