/*
 * Turns the level's couples into JSON and back, and refuses a level that has no couples or a
 * couple it cannot use.
 */
#include "games/words_timed/name_the_child/level.h"

namespace nook::words_timed {

MarriedWithChildernQuestions MarriedWithChildernQuestions::FromJson(const Json& json) {
  MarriedWithChildernQuestions question{json.Get<Texts>("parentNames"),
                                        json.Get<GenderType>("genderType")};
  Require(!question.parentNames.empty(), "the child has no parents");
  // An enum can hold a number that has no name, such as 2, and later code takes whatever is not
  // Male for a girl.
  Require(question.genderType == GenderType::Male || question.genderType == GenderType::Female,
          "there is no such gender");
  return question;
}

Json MarriedWithChildernQuestions::ToJson() const {
  // Male is written as 0 and Female as 1, so a new order of the enum would change the meaning of
  // stored levels.
  return Json::Object({{"parentNames", parentNames}, {"genderType", static_cast<int>(genderType)}});
}

MarriedWithChildernData MarriedWithChildernData::FromJson(const Json& json) {
  MarriedWithChildernData level{
      LevelTexts::FromJson(json), json.Get<std::string>("question"),
      json.Get<std::vector<MarriedWithChildernQuestions>>("marriedWithChildernQuestions")};
  Require(!level.marriedWithChildernQuestions.empty(), "the level has no questions");
  return level;
}

Json MarriedWithChildernData::ToJson() const {
  return LevelTexts::ToJson()
      .Set("question", question)
      .Set("marriedWithChildernQuestions", marriedWithChildernQuestions);
}

}  // namespace nook::words_timed
