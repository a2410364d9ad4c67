/*
 * Builds the questions and levels of the analogy game from written text or JSON, and turns them
 * back into JSON. Both ways of making a question end in Checked(), so the board can count on the
 * number of terms. Each ToJson() writes the keys that its FromJson() reads, and the two have to
 * change together.
 */
#include "games/puzzles/analogy/level.h"

#include "engine/base/strings.h"
#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {
namespace {

ReasoningAndCalculationQuestion Checked(ReasoningAndCalculationQuestion question) {
  Require(Count(question.questionlist) == kAnalogyTerms, "\"{}\" is not an analogy of {} terms",
          Join(question.questionlist, ", "), kAnalogyTerms);
  CheckOptions(question.options, question.correctChoice);
  return question;
}

}  // namespace

ReasoningAndCalculationQuestion ReasoningAndCalculationQuestion::FromWritten(
    const WrittenQuestion& written) {
  // Commas become colons first, so one split finds all the terms: "Tree:Leaf, Flower:?" gives
  // "Tree", "Leaf", " Flower" and "?". The space stays until the board trims it. A comma or colon
  // inside a term would split it and fail the count.
  return Checked(
      {Split(ReplaceAll(written.question, ",", ":"), ':'), written.options, written.correctChoice});
}

ReasoningAndCalculationQuestion ReasoningAndCalculationQuestion::FromJson(const Json& json) {
  // The terms are a list already, so here one may contain a comma or a colon.
  return Checked({json.Get<std::vector<std::string>>("questionlist"),
                  json.Get<std::vector<std::string>>("options"), json.Get<int>("correctChoice")});
}

Json ReasoningAndCalculationQuestion::ToJson() const {
  return Json::Object(
      {{"questionlist", questionlist}, {"options", options}, {"correctChoice", correctChoice}});
}

ReasoningAndCalculationData ReasoningAndCalculationData::FromJson(const Json& json) {
  // The values are matched to the fields by position, so their order has to follow the order of
  // the declaration.
  return {json.Get<bool>("isInstructionOn"), json.Get<std::string>("instructionMessage"),
          GetFilledList<ReasoningAndCalculationQuestion>(json, "storyQuestionDatas")};
}

Json ReasoningAndCalculationData::ToJson() const {
  // The message is saved even when the flag is off, so switching the instruction off doesn't lose
  // its text.
  return Json::Object({{"isInstructionOn", isInstructionOn},
                       {"instructionMessage", instructionMessage},
                       {"storyQuestionDatas", storyQuestionDatas}});
}

ReasoningAnalogyDataContainer ReasoningAnalogyDataContainer::FromJson(const Json& json) {
  return {GetFilledList<ReasoningAndCalculationData>(json, "AnalogyData")};
}

Json ReasoningAnalogyDataContainer::ToJson() const {
  return Json::Object({{"AnalogyData", AnalogyData}});
}

}  // namespace nook::puzzles
