#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace nook::puzzles {

inline constexpr std::string_view kPictureMemoryFile = "levels/picture_memory.json";

/// A picture is made of circles in two columns, filled row by row.
inline constexpr int kPictureColumns = 2;
inline constexpr int kMaxPictureCircles = 6;
inline constexpr int kMaxThingsInCircle = 5;

/// One circle of a picture: so many of one thing.
struct PictureCircle {
  std::string thing;
  int count = 1;

  static PictureCircle FromJson(const Json& json);
  Json ToJson() const;
};

struct MemoryQuestionData {
  std::string questions;
  std::vector<std::string> answerOption;
  int correctChoice = 0;

  static MemoryQuestionData FromJson(const Json& json);
  Json ToJson() const;
};

/// One level: a picture and what is asked about it.
struct MemoryCircleData {
  std::vector<PictureCircle> QuestionImage;
  std::vector<MemoryQuestionData> questionDatas;
  std::string instructionMessage;
  std::string helpMessage;

  static MemoryCircleData FromJson(const Json& json);
  Json ToJson() const;
};

struct MemoryCircleDataContainer {
  std::vector<MemoryCircleData> memoryCircleDatas;

  static MemoryCircleDataContainer FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::puzzles
