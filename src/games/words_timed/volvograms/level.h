#pragma once

#include "games/words_timed/common/marker_grid.h"
#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

/// A clue and its answers in capitals, which may be typed in any order.
struct VolvogramQuestions {
  std::string Question;
  Texts answers;

  static VolvogramQuestions FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of volvograms: questions, then a grid for their answers. Hint list q holds the answers
/// of question q, and list `kGridHints` the letter of every slot.
struct VolvogramData : LevelTexts {
  static constexpr LevelFile kFile{"levels/volvograms.json", "volvogramData"};
  static constexpr int kGridHints = 3;

  StringTable table;
  std::vector<VolvogramQuestions> questionData;

  MarkerGrid Grid() const { return MarkerGrid(table); }

  static VolvogramData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
