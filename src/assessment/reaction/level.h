#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace nook::assessment {

inline constexpr char kReactionFile[] = "levels/assessment/reaction.json";

/// Both is one of the other two, drawn when the stimulus comes.
enum class ReactionType { Sound, Image, Both };

/// One stimulus.
struct ReactionQuestion {
  ReactionType reactionType{};
  /// The name of a sound; an image needs none.
  std::string sound;

  static ReactionQuestion FromJson(const Json& json);
};

/// One variant of the reaction test.
struct ReactionData {
  std::string instructionMessage;
  std::string helpMessage;
  std::vector<ReactionQuestion> questions;

  static ReactionData FromJson(const Json& json);
};

struct ReactionModuleDataContainer {
  std::vector<ReactionData> reactionData;

  static ReactionModuleDataContainer FromJson(const Json& json);
};

}  // namespace nook::assessment
