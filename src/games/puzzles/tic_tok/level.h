#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/json.h"

namespace nook::puzzles {

inline constexpr std::string_view kTicTokFile = "levels/tic_tok.json";

/// The settings of the three tic-tok puzzles.
struct TicTokDataBase {
  int totalQuestion = 0;
  /// The grid of the odd-shade puzzle, how many of its cells are odd, and its base colours.
  int rows = 0;
  int cols = 0;
  int correctCellsCount = 0;
  std::vector<Color> cellColorsList;
  /// The pictures of the emoji puzzle.
  std::vector<std::string> emojis;

  static TicTokDataBase FromJson(const Json& json);
};

}  // namespace nook::puzzles
