#pragma once

#include "games/words_timed/common/marker_grid.h"
#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// A level of rhyme time: a clue for each row of a grid. Hint list r holds the letters of row r's
/// slots.
struct RymeTimeData : LevelTexts {
  static constexpr LevelFile kFile{"levels/rhyme_time.json", "rymeTimeDatas"};

  Texts clues;
  StringTable table;
  /// The column whose slots are green.
  int greyBoxIndex = 0;
  Texts givenData;

  MarkerGrid Grid() const { return MarkerGrid(table, givenData); }

  static RymeTimeData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
