/*
 * Reads and writes the level records of the game and checks them on reading, so that the
 * controller can use words, letters and sets without checks of its own.
 */
#include "games/words_timed/letter_change/level.h"

#include "engine/base/lists.h"

namespace nook::words_timed {

LetterChangeQuestions LetterChangeQuestions::FromJson(const Json& json) {
  LetterChangeQuestions word{json.Get<std::string>("question"), json.Get<std::string>("answer", ""),
                             json.Get<int>("changeIndex")};
  Require(Count(word.question) >= 2, "a word needs two letters or more");
  // The index counts from 0: a word of four letters takes 0 to 3, and 4 is refused.
  Require(IsIndex(word.question, word.changeIndex), "\"{}\" has no letter {}", word.question,
          word.changeIndex);
  return word;
}

Json LetterChangeQuestions::ToJson() const {
  Json json = Json::Object({{"question", question}, {"changeIndex", changeIndex}});
  // An absent answer is read as empty, so an empty one is left out again.
  if (!answer.empty()) json.Set("answer", answer);
  return json;
}

LetterChangeQuestionsContainer LetterChangeQuestionsContainer::FromJson(const Json& json) {
  LetterChangeQuestionsContainer set{
      json.Get<std::vector<LetterChangeQuestions>>("letterChangeQuestions")};
  Require(Count(set.letterChangeQuestions) == kWords, "a set has {} words", kWords);
  return set;
}

Json LetterChangeQuestionsContainer::ToJson() const {
  return Json::Object({{"letterChangeQuestions", letterChangeQuestions}});
}

LetterChangeLevelData LetterChangeLevelData::FromJson(const Json& json) {
  LetterChangeLevelData level{
      LevelTexts::FromJson(json), json.Get<std::vector<LetterChangeQuestions>>("exampleQuestion"),
      json.Get<std::vector<LetterChangeQuestionsContainer>>("letterChangeQuestionsContainer")};
  // The frame opens question 0 without looking at the count, so there must be at least one set.
  Require(!level.letterChangeQuestionsContainer.empty(), "the level has no sets");
  return level;
}

Json LetterChangeLevelData::ToJson() const {
  return LevelTexts::ToJson()
      .Set("exampleQuestion", exampleQuestion)
      .Set("letterChangeQuestionsContainer", letterChangeQuestionsContainer);
}

}  // namespace nook::words_timed
