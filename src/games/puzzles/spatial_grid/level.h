#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kits/string_table.h"
#include "games/puzzles/shared/grid_question.h"

namespace nook::puzzles {

inline constexpr std::string_view kSpatialGridFile = "levels/spatial_grid.json";
inline constexpr std::string_view kSpatialGridTestFile = "levels/spatial_grid_test.json";

/// Marks a cell to remember.
inline constexpr std::string_view kGridMark = "*";

/// One level: a table for each question.
struct TicTacData {
  std::string instructionMessage;
  std::string helpMessage;
  std::vector<StringTable> Tables;

  static TicTacData FromJson(const Json& json);
  Json ToJson() const;
};

struct TicTacDataContainer {
  std::vector<TicTacData> ticTacDatas;

  static TicTacDataContainer FromJson(const Json& json);
  Json ToJson() const;
};

/// The question whose targets are the marked cells of `table`.
GridQuestion MarkedCells(const StringTable& table);

}  // namespace nook::puzzles
