#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// One row: a letter for each place, and an empty text for its one slot.
struct RowsAndColomnsQuestion {
  Texts Characters;

  static RowsAndColomnsQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of rows and columns. Hint r is a letter that fits row r.
struct RowsAndColomnsData : LevelTexts {
  static constexpr LevelFile kFile{"levels/rows_and_columns.json", "rowsAndColomnsData"};

  std::vector<RowsAndColomnsQuestion> Questions;

  static RowsAndColomnsData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
