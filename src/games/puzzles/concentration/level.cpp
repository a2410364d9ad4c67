/*
 * Turns the attention game's levels from JSON into structs and back. Reading goes from the
 * container through its levels to the questions, and the checks happen on the way, so a level that
 * loads has passed them. Each key is spelled the same in FromJson and ToJson, and the two must
 * change together.
 */
#include "games/puzzles/concentration/level.h"

#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {

ConcentrationQuestion ConcentrationQuestion::FromJson(const Json& json) {
  // The values fill the struct by position, so they must follow the order of its fields.
  ConcentrationQuestion read{json.Get<std::string>("currentQuestionData"),
                             json.Get<std::vector<std::string>>("currentAnswerOptionData"),
                             json.Get<int>("correctChoice")};
  CheckOptions(read.currentAnswerOptionData, read.correctChoice);
  return read;
}

Json ConcentrationQuestion::ToJson() const {
  return Json::Object({{"currentQuestionData", currentQuestionData},
                       {"currentAnswerOptionData", currentAnswerOptionData},
                       {"correctChoice", correctChoice}});
}

ConcentrationData ConcentrationData::FromJson(const Json& json) {
  return {json.Get<bool>("isStructionOn"), json.Get<std::string>("instructionMessage"),
          GetEnum(json, "levelLogics", LevelLogics::ContainOptionOnly),
          GetFilledList<ConcentrationQuestion>(json, "QuestionsData")};
}

Json ConcentrationData::ToJson() const {
  // The layout is written as its number, so reordering LevelLogics would change the meaning of
  // stored levels.
  return Json::Object({{"isStructionOn", isStructionOn},
                       {"instructionMessage", instructionMessage},
                       {"levelLogics", static_cast<int>(levelLogics)},
                       {"QuestionsData", QuestionsData}});
}

ConcentrationDataContainer ConcentrationDataContainer::FromJson(const Json& json) {
  return {GetFilledList<ConcentrationData>(json, "concentrationData")};
}

Json ConcentrationDataContainer::ToJson() const {
  return Json::Object({{"concentrationData", concentrationData}});
}

}  // namespace nook::puzzles
