/*
 * Reads a table of letters with its shaded cells, its hint and its answer from JSON, checks them,
 * and writes them back under the same keys. A level that fails a check is never returned from
 * FromJson.
 */
#include "games/words/letter_shuffle/level.h"

#include "engine/base/strings.h"

namespace nook::words {
namespace {

constexpr int kLongestSide = 8;

bool IsSide(int cells) { return cells > 0 && cells <= kLongestSide; }

}  // namespace

LetterShuffleData::ShadedBoxes LetterShuffleData::ShadedBoxes::FromJson(const Json& json) {
  // Column first, then row, the order in which IsShaded builds the cell it looks for.
  return {json.Get<int>("shadedColumnsIndex"), json.Get<int>("shadedRowsIndex")};
}

Json LetterShuffleData::ShadedBoxes::ToJson() const {
  return Json::Object(
      {{"shadedColumnsIndex", shadedColumnsIndex}, {"shadedRowsIndex", shadedRowsIndex}});
}

LetterShuffleData LetterShuffleData::FromJson(const Json& json) {
  // The values fill the struct by position, so their order must follow the declaration: base,
  // table, hint, answer, shaded cells.
  const LetterShuffleData level{LevelTexts::FromJson(json), json.Get<StringTable>("table"),
                                json.Get<std::string>("wordLength"),
                                json.Get<std::string>("answer"),
                                json.Get<std::vector<ShadedBoxes>>("shadedBoxes")};
  // A side of 1 or 8 passes; 0 or 9 is refused.
  Require(IsSide(level.table.colssss()) && IsSide(level.table.rowsss()),
          "the table must have 1 to {} cells a side", kLongestSide);
  Require(!level.answer.empty(), "the answer is empty");
  return level;
}

Json LetterShuffleData::ToJson() const {
  return WriteLevel(*this, {{"table", table},
                            {"wordLength", wordLength},
                            {"answer", answer},
                            {"shadedBoxes", shadedBoxes}});
}

// Goes row by row, so cells shaded at column 2 of row 0 and column 0 of row 1 are read in that
// order, whatever their order in shadedBoxes.
std::string LetterShuffleData::ShadedLetters() const {
  std::string letters;
  for (int row = 0; row < table.rowsss(); ++row) {
    for (int column = 0; column < table.colssss(); ++column) {
      if (IsShaded(column, row)) letters += Trim(table.At(column, row));
    }
  }
  return letters;
}

}  // namespace nook::words
