/*
 * Reads the variants of the reaction test from JSON and checks each stimulus and variant as it is
 * built, so the controller can play them without checks of its own.
 */
#include "assessment/reaction/level.h"

namespace nook::assessment {

ReactionQuestion ReactionQuestion::FromJson(const Json& json) {
  const ReactionQuestion question{json.Get<ReactionType>("reactionType"),
                                  json.Get<std::string>("sound", "")};
  Require(
      question.reactionType >= ReactionType::Sound && question.reactionType <= ReactionType::Both,
      "there is no such kind of stimulus");
  // Both may turn out as a sound when it is played, so it needs one as much as Sound does; only
  // Image may leave it out.
  Require(question.reactionType == ReactionType::Image || !question.sound.empty(),
          "a stimulus that can be heard needs a sound");
  return question;
}

ReactionData ReactionData::FromJson(const Json& json) {
  const ReactionData data{json.Get<std::string>("instructionMessage"),
                          json.Get<std::string>("helpMessage"),
                          json.Get<std::vector<ReactionQuestion>>("questions")};
  Require(!data.questions.empty(), "a variant has no stimuli");
  return data;
}

ReactionModuleDataContainer ReactionModuleDataContainer::FromJson(const Json& json) {
  return {json.Get<std::vector<ReactionData>>("reactionData")};
}

}  // namespace nook::assessment
