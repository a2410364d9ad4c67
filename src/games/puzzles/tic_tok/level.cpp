/*
 * Loads the settings shared by the tic-tok puzzles and refuses malformed colours. The table size
 * and cell count serve the shade puzzle alone; the number and emoji grids are made without them.
 */
#include "games/puzzles/tic_tok/level.h"

#include <charconv>

#include "games/puzzles/shared/grid_question.h"
#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {
namespace {

Color StringToColor(const std::string& text) {
  constexpr int kHexadecimal = 16;
  const char* const end = text.data() + text.size();
  uint32_t rgb = 0;
  // The length is tested first, so front() never sees an empty text. Parsing must reach the end:
  // "#12G456" stops at the G and is refused.
  Require(text.size() == std::string_view("#rrggbb").size() && text.front() == '#' &&
              std::from_chars(text.data() + 1, end, rgb, kHexadecimal).ptr == end,
          "\"{}\" is not a colour", text);
  return Color::Hex(rgb);
}

std::vector<Color> CreateColorList(const std::vector<std::string>& texts) {
  std::vector<Color> colors;
  for (const std::string& text : texts) colors.push_back(StringToColor(text));
  return colors;
}

}  // namespace

TicTokDataBase TicTokDataBase::FromJson(const Json& json) {
  TicTokDataBase read;
  read.totalQuestion = GetQuestionTotal(json, "totalQuestion");
  read.rows = GetBounded(json, "rows", 1, kMaxGridSide);
  read.cols = GetBounded(json, "cols", 1, kMaxGridSide);
  // Read after the rows and columns, whose product is its limit: 3 by 4 allows up to 12.
  read.correctCellsCount = GetBounded(json, "correctCellsCount", 1, read.rows * read.cols);
  read.cellColorsList = CreateColorList(GetFilledList<std::string>(json, "ColorList"));
  read.emojis = GetFilledList<std::string>(json, "emojis");
  return read;
}

}  // namespace nook::puzzles
