#pragma once

#include <string>

#include "engine/base/json.h"

namespace nook {

/// What the level records of the timed word games and of the plain word puzzles begin with.
struct LevelTexts {
  std::string instructionMessage;
  std::string helpMessage;

  static LevelTexts FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook
