/*
 * Reads and writes the grid levels, and turns a table into the question that is played. Loading
 * runs MarkedCells on every table just to check the result, and the controller calls it again when
 * the question comes up.
 */
#include "games/puzzles/spatial_grid/level.h"

#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {

TicTacData TicTacData::FromJson(const Json& json) {
  TicTacData read{json.Get<std::string>("instructionMessage"), json.Get<std::string>("helpMessage"),
                  GetFilledList<StringTable>(json, "Tables")};
  for (const StringTable& table : read.Tables) {
    const GridQuestion grid = MarkedCells(table);
    Require(grid.rows <= kMaxGridSide && grid.cols <= kMaxGridSide,
            "a table of {} by {} does not fit the screen", grid.cols, grid.rows);
    // The controller takes the first target of an open question, so a question must start with
    // one.
    Require(!grid.targets.empty(), "a table has no marked cell");
  }
  return read;
}

Json TicTacData::ToJson() const {
  return Json::Object({{"instructionMessage", instructionMessage},
                       {"helpMessage", helpMessage},
                       {"Tables", Tables}});
}

TicTacDataContainer TicTacDataContainer::FromJson(const Json& json) {
  return {GetFilledList<TicTacData>(json, "ticTacDatas")};
}

Json TicTacDataContainer::ToJson() const { return Json::Object({{"ticTacDatas", ticTacDatas}}); }

// Targets are listed in ascending cell number. A table without cells gives none, which FromJson
// refuses.
GridQuestion MarkedCells(const StringTable& table) {
  GridQuestion grid{table.rowsss(), table.colssss(), {}};
  for (int cell = 0; cell < grid.cells(); ++cell) {
    if (table.At(cell / grid.rows, cell % grid.rows) == kGridMark) grid.targets.push_back(cell);
  }
  return grid;
}

}  // namespace nook::puzzles
