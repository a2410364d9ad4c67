/*
 * Converts picture memory levels between JSON and structs, checking them as they are read. Reading
 * goes from the container down to each level and then to its circles and questions, and each check
 * sits in the reader that has the values it needs. Writing uses the same keys and makes no checks
 * of its own.
 */
#include "games/puzzles/picture_memory/level.h"

#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {

PictureCircle PictureCircle::FromJson(const Json& json) {
  return {json.Get<std::string>("thing"), GetBounded(json, "count", 1, kMaxThingsInCircle)};
}

Json PictureCircle::ToJson() const { return Json::Object({{"thing", thing}, {"count", count}}); }

MemoryQuestionData MemoryQuestionData::FromJson(const Json& json) {
  MemoryQuestionData read{json.Get<std::string>("questions"),
                          json.Get<std::vector<std::string>>("answerOption"),
                          json.Get<int>("correctChoice")};
  // The right choice only means something against the options beside it, so the two are checked
  // together once both are read.
  CheckOptions(read.answerOption, read.correctChoice);
  return read;
}

Json MemoryQuestionData::ToJson() const {
  return Json::Object(
      {{"questions", questions}, {"answerOption", answerOption}, {"correctChoice", correctChoice}});
}

MemoryCircleData MemoryCircleData::FromJson(const Json& json) {
  MemoryCircleData read{GetFilledList<PictureCircle>(json, "QuestionImage"),
                        GetFilledList<MemoryQuestionData>(json, "questionDatas"),
                        json.Get<std::string>("instructionMessage"),
                        json.Get<std::string>("helpMessage")};
  // Six circles fill three rows of the two columns; a seventh would start a fourth row.
  Require(Count(read.QuestionImage) <= kMaxPictureCircles, "a picture has {} circles",
          Count(read.QuestionImage));
  return read;
}

Json MemoryCircleData::ToJson() const {
  return Json::Object({{"instructionMessage", instructionMessage},
                       {"helpMessage", helpMessage},
                       {"QuestionImage", QuestionImage},
                       {"questionDatas", questionDatas}});
}

MemoryCircleDataContainer MemoryCircleDataContainer::FromJson(const Json& json) {
  return {GetFilledList<MemoryCircleData>(json, "memoryCircleDatas")};
}

Json MemoryCircleDataContainer::ToJson() const {
  return Json::Object({{"memoryCircleDatas", memoryCircleDatas}});
}

}  // namespace nook::puzzles
