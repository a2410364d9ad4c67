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
  Require(text.size() == std::string_view("#rrggbb").size() && text.front() == '#' &&
              std::from_chars(text.data() + 1, end, rgb, kHexadecimal).ptr == end,
          "\"{}\" is not a colour", text);
  return Color::Hex(rgb);
}

}  // namespace

TicTokDataBase TicTokDataBase::FromJson(const Json& json) {
  TicTokDataBase read;
  read.totalQuestion = GetQuestionTotal(json, "totalQuestion");
  read.rows = GetBounded(json, "rows", 1, kMaxGridSide);
  read.cols = GetBounded(json, "cols", 1, kMaxGridSide);
  read.correctCellsCount = GetBounded(json, "correctCellsCount", 1, read.rows * read.cols);
  for (const std::string& text : GetFilledList<std::string>(json, "ColorList")) {
    read.cellColorsList.push_back(StringToColor(text));
  }
  read.emojis = GetFilledList<std::string>(json, "emojis");
  return read;
}

}  // namespace nook::puzzles
