#pragma once

#include <string>
#include <vector>

#include "assessment/frame/correct_choice.h"
#include "engine/base/color.h"
#include "engine/base/json.h"

namespace nook::assessment {

inline constexpr char kObjectMatchFile[] = "levels/assessment/object_match.json";

/// One figure.
struct ObjectMatchSprite {
  /// One of ShapeNames().
  std::string sprite;
  Color spriteColor;
  bool hollow = false;
  bool small = false;

  static ObjectMatchSprite FromJson(const Json& json);
  Json ToJson() const;
};

/// A group of figures, and the one that differs in the way the question names.
struct ObjectData {
  static constexpr int kFigures = 4;

  std::string question;
  std::vector<ObjectMatchSprite> options;
  CorrectChoice Answer{};

  static ObjectData FromJson(const Json& json);
};

struct ObjectMatchData {
  static constexpr int kPracticeItems = 2;

  std::string instructionMessage;
  std::string helpMessage;
  /// The practice items, then the scored ones.
  std::vector<ObjectData> Data;

  static ObjectMatchData FromJson(const Json& json);
};

struct ObjectMatchDataContainer {
  /// The first is played.
  std::vector<ObjectMatchData> MatchingData;

  static ObjectMatchDataContainer FromJson(const Json& json);
};

}  // namespace nook::assessment
