/*
 * Builds the recall data from JSON, from single questions up to the two lists, and checks at each
 * level what the controller relies on.
 */
#include "assessment/recall/level.h"

#include "engine/base/lists.h"

namespace nook::assessment {

StoryQuestionData StoryQuestionData::FromJson(const Json& json) {
  const StoryQuestionData data{json.Get<std::string>("question"),
                               json.Get<std::vector<std::string>>("options"),
                               json.Get<CorrectChoice>("correctChoice")};
  Require(Count(data.options) >= 2 && Count(data.options) <= kMostOptions,
          "a question needs 2 to {} options", kMostOptions);
  // The position counts from 0 as in CheckAnswer, so with 3 options it must be 0, 1 or 2.
  Require(IsIndex(data.options, PositionOf(data.correctChoice)), "the answer is not an option");
  return data;
}

StoryQuestion StoryQuestion::FromJson(const Json& json) {
  const StoryQuestion set{json.Get<std::vector<StoryQuestionData>>("storyQuestionDatas")};
  // Together with the checks for stories and lists, this gives each run at least one question;
  // without any, questions_left_ would never be counted down to 0 and no completion stored.
  Require(!set.storyQuestionDatas.empty(), "a set has no questions");
  return set;
}

StoryData StoryData::FromJson(const Json& json) {
  const StoryData story{
      json.Get<float>("questionDisplayTime", 0), json.Get<std::string>("Story", ""),
      json.Get<std::string>("instructionMessage"), json.Get<std::string>("helpMessage"),
      json.Get<std::vector<StoryQuestion>>("storyQuestions")};
  Require(!story.storyQuestions.empty(), "a story has no set of questions");
  return story;
}

MemoryModuleDataContainer MemoryModuleDataContainer::FromJson(const Json& json) {
  const MemoryModuleDataContainer data{json.Get<std::vector<StoryData>>("immediateRecall"),
                                       json.Get<std::vector<StoryData>>("delayRecall")};
  Require(!data.immediateRecall.empty() && !data.delayRecall.empty(), "a list has no stories");
  // Checked here because a story does not know its list: StoryData accepts a missing text and
  // time, which delayed recall leaves out.
  for (const StoryData& story : data.immediateRecall) {
    Require(!story.Story.empty() && story.questionDisplayTime > 0,
            "a story of immediate recall needs a text and a time to read it");
  }
  return data;
}

}  // namespace nook::assessment
