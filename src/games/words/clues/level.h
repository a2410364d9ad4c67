#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// Clues, and the letters of all their answers mixed together.
struct CluesData : LevelTexts {
  static constexpr LevelFile kFile{"levels/clues.json", "cluesDatas"};
  static CluesData FromJson(const Json& json);
  Json ToJson() const;

  Texts question;
  /// One for each clue.
  Texts answers;
  /// The tiles.
  Texts answerData;
};

}  // namespace nook::words
