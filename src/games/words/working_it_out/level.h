#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// One riddle.
struct WorkingItOutData : LevelTexts {
  static constexpr LevelFile kFile{"levels/working_it_out.json", "workingItOutDatas"};
  static WorkingItOutData FromJson(const Json& json);
  Json ToJson() const;

  bool Accepts(std::string_view typed) const;

  std::string question;
  /// Every fair way to give the answer, trimmed and in capitals.
  Texts answer;
};

}  // namespace nook::words
