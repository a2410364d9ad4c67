/*
 * Reads the level data of the math puzzles from JSON and writes the question types back. A
 * question's FromJson builds the object first and checks it afterwards, since the checks work on
 * the parsed parts: the count of numbers, the slots, the option a choice points at. The readers of
 * whole data sets take the shared instruction fields from the same JSON object that holds their
 * own lists. The code that plays a question indexes into it without checking again, so a new rule
 * on the data belongs in these readers.
 */
#include "games/puzzles/math/level.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace nook::puzzles {
namespace {

constexpr int kMaxAddends = 6;
constexpr int kMaxTokens = 11;
// Keeps the drawn numbers well inside an int: even 99999 plus twenty steps of 99999 is only
// 2099979.
constexpr int kMaxOrderNumber = 99999;
constexpr float kDefaultDescendingChance = 0.5f;

}  // namespace

MathsPuzzleDataBase MathsPuzzleDataBase::FromJson(const Json& json) {
  return {json.Get<bool>("isInstructionOn"), json.Get<std::string>("instructionMessage")};
}

Json MathsPuzzleDataBase::ToJson() const {
  return Json::Object(
      {{"isInstructionOn", isInstructionOn}, {"instructionMessage", instructionMessage}});
}

MathsPuzzleOptionQuestion MathsPuzzleOptionQuestion::FromJson(const Json& json) {
  MathsPuzzleOptionQuestion read{json.Get<std::string>("question"),
                                 json.Get<std::vector<std::string>>("options"),
                                 json.Get<int>("correctChoice")};
  CheckOptions(read.options, read.correctChoice);
  return read;
}

Json MathsPuzzleOptionQuestion::ToJson() const {
  return Json::Object(
      {{"question", question}, {"options", options}, {"correctChoice", correctChoice}});
}

std::vector<std::string> EliminateTheNumberQuestion::numbers() const {
  return Split(leftHandSide, ',');
}

EliminateTheNumberQuestion EliminateTheNumberQuestion::FromJson(const Json& json) {
  EliminateTheNumberQuestion read{json.Get<std::string>("leftHandSide"),
                                  json.Get<std::string>("rightHandSide"),
                                  json.Get<int>("correctChoice")};
  const int count = Count(read.numbers());
  // Two is the least, because striking out one number must leave something to add.
  Require(count > 1 && count <= kMaxAddends, "\"{}\" holds {} numbers", read.leftHandSide, count);
  // The choice is an index from 0 into the split numbers. With "3,5,4" on the left and 7 on the
  // right it is 1, since 3 + 4 = 7.
  Require(IsIndex(read.numbers(), read.correctChoice), "\"{}\" has no number {}", read.leftHandSide,
          read.correctChoice);
  return read;
}

Json EliminateTheNumberQuestion::ToJson() const {
  return Json::Object({{"leftHandSide", leftHandSide},
                       {"rightHandSide", rightHandSide},
                       {"correctChoice", correctChoice}});
}

std::vector<std::string> MathsPuzzleMultiChoiceQuestion::tokens() const {
  return Split(question, ',');
}

MathsPuzzleMultiChoiceQuestion MathsPuzzleMultiChoiceQuestion::FromJson(const Json& json) {
  MathsPuzzleMultiChoiceQuestion read{json.Get<std::string>("question"),
                                      json.Get<std::vector<std::string>>("options"),
                                      GetFilledList<int>(json, "correctChoice")};
  const std::vector<std::string> tokens = read.tokens();
  Require(Count(tokens) <= kMaxTokens, "\"{}\" is too long", read.question);
  // Each answer fills one slot, so it needs a "#" among the tokens: "8,#,2,=,4" has room for one
  // answer.
  Require(std::ranges::count(tokens, kSlot) >= Count(read.correctChoice),
          "\"{}\" has fewer slots than answers", read.question);
  for (const int choice : read.correctChoice) {
    CheckOptions(read.options, choice);
    // A button answers one slot only.
    Require(std::ranges::count(read.correctChoice, choice) == 1, "\"{}\" needs an option twice",
            read.question);
  }
  return read;
}

Json MathsPuzzleMultiChoiceQuestion::ToJson() const {
  return Json::Object(
      {{"question", question}, {"options", options}, {"correctChoice", correctChoice}});
}

int QuestionsDescription::GetTotalCharacter(Random& random) const {
  // The upper bound is left out of the draw: 4 and 7 give 4, 5 or 6 numbers.
  return random.Range(totalMinCharacters, totalMaxCharacters);
}

QuestionsDescription QuestionsDescription::FromJson(const Json& json) {
  const auto number = [&json](std::string_view key) {
    return GetBounded(json, key, -kMaxOrderNumber, kMaxOrderNumber);
  };
  // The character maximum may be one above the grid's 20 cells because that bound is exclusive: 21
  // still draws 20 numbers at most, one to a cell. The least step may be 0, which gives equal
  // neighbours, but not negative, as the numbers are built by adding steps upwards.
  return {json.Get<int>("questionStart"),
          json.Get<int>("questionEnd"),
          GetBounded(json, "totalMinCharacters", 1, kOrderGridCells),
          GetBounded(json, "totalMaxCharacters", 1, kOrderGridCells + 1),
          json.Get<float>("acendingProbality", kDefaultDescendingChance),
          number("minStartNumber"),
          number("maxStartNumber"),
          GetBounded(json, "minAddNumber", 0, kMaxOrderNumber),
          number("maxAddNumber")};
}

AscendingDescendingOrderData AscendingDescendingOrderData::FromJson(const Json& json) {
  return {MathsPuzzleDataBase::FromJson(json), GetQuestionTotal(json, "totalQuestions"),
          GetFilledList<QuestionsDescription>(json, "questionsDescriptions")};
}

}  // namespace nook::puzzles
