#pragma once

#include <string>
#include <vector>

#include "assessment/frame/correct_choice.h"
#include "engine/base/json.h"

namespace nook::assessment {

inline constexpr char kRecallFile[] = "levels/assessment/recall.json";

struct StoryQuestionData {
  std::string question;
  std::vector<std::string> options;
  CorrectChoice correctChoice{};

  static StoryQuestionData FromJson(const Json& json);
};

/// One set of questions about a story.
struct StoryQuestion {
  std::vector<StoryQuestionData> storyQuestionDatas;

  static StoryQuestion FromJson(const Json& json);
};

/// A text and the questions about it. It holds no state of a run, so every run asks them all.
struct StoryData {
  /// These two are left out in delayed recall, which does not show the text again.
  float questionDisplayTime = 0;
  std::string Story;

  std::string instructionMessage;
  std::string helpMessage;
  std::vector<StoryQuestion> storyQuestions;

  static StoryData FromJson(const Json& json);
};

/// Each list is a name and address, then two stories.
struct MemoryModuleDataContainer {
  std::vector<StoryData> immediateRecall;
  std::vector<StoryData> delayRecall;

  static MemoryModuleDataContainer FromJson(const Json& json);
};

}  // namespace nook::assessment
