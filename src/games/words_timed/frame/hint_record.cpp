/*
 * Converts hint records between JSON and memory and answers lookups into them. A lookup with an
 * index out of range gives an empty text or list, so callers test for emptiness instead of
 * checking bounds themselves.
 */
#include "games/words_timed/frame/hint_record.h"

#include "engine/base/lists.h"

namespace nook::words_timed {

HintQuestionData HintQuestionData::FromJson(const Json& json) {
  return {json.Get<std::string>("Answer")};
}

Json HintQuestionData::ToJson() const { return Json::Object({{"Answer", Answer}}); }

QuestionAndOption QuestionAndOption::FromJson(const Json& json) {
  return {json.Get<Texts>("options")};
}

Json QuestionAndOption::ToJson() const { return Json::Object({{"options", options}}); }

HintLevelData HintLevelData::OfAnswers(const Texts& answers) {
  HintLevelData record;
  for (const std::string& answer : answers) record.questionDatas.push_back({answer});
  return record;
}

HintLevelData HintLevelData::OfOptions(const std::vector<Texts>& options) {
  HintLevelData record;
  for (const Texts& texts : options) record.questionsandOptions.push_back({texts});
  return record;
}

HintLevelData HintLevelData::FromJson(const Json& json) {
  // Either list may be absent from the JSON and is then read as empty; ToJson() leaves empty lists
  // out in turn.
  return {json.Get<std::vector<HintQuestionData>>("questionDatas", {}),
          json.Get<std::vector<QuestionAndOption>>("questionsandOptions", {})};
}

Json HintLevelData::ToJson() const {
  Json json = Json::Object();
  if (!questionDatas.empty()) json.Set("questionDatas", questionDatas);
  if (!questionsandOptions.empty()) json.Set("questionsandOptions", questionsandOptions);
  return json;
}

std::string HintLevelData::AnswerAt(int index) const {
  return IsIndex(questionDatas, index) ? questionDatas[index].Answer : "";
}

Texts HintLevelData::OptionsAt(int question) const {
  return IsIndex(questionsandOptions, question) ? questionsandOptions[question].options : Texts{};
}

std::string HintLevelData::OptionAt(int question, int index) const {
  // A question out of range gives an empty list here, which then fails the check below for every
  // index.
  const Texts options = OptionsAt(question);
  return IsIndex(options, index) ? options[index] : "";
}

// Single answers come first, then the options question by question: two answers and one question
// with three options give five texts.
Texts HintLevelData::All() const {
  Texts all;
  for (const HintQuestionData& question : questionDatas) all.push_back(question.Answer);
  for (const QuestionAndOption& question : questionsandOptions) {
    all.insert(all.end(), question.options.begin(), question.options.end());
  }
  return all;
}

}  // namespace nook::words_timed
