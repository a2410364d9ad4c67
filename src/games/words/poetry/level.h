#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// A poem with lines for the player to write.
struct PoetryData : LevelTexts {
  static constexpr LevelFile kFile{"levels/poetry.json", "poetryDatas"};
  static PoetryData FromJson(const Json& json);
  Json ToJson() const;

  /// Whether `typed`, in capitals, will do for answer `line`. Blanks and most marks do not count.
  bool Accepts(int line, std::string_view typed) const;

  /// A page shown after the countdown; empty for none.
  std::string ExampleMessage;
  /// The given lines or, with `lettersGiven`, one entry: the letters that must all be used.
  Texts questionData;
  /// Whether a line must be the one in `answers`. Otherwise anything goes.
  bool answerGiven = false;
  /// Whether the given lines come after the player's.
  bool isLastLineGiven = false;
  bool lettersGiven = false;
  /// One entry for each line to write.
  Texts answers;
};

}  // namespace nook::words
