/*
 * Turns hand-written texts and questions into two lists with one entry for each text: one to be
 * asked right after reading and one to be asked later. Questions find their text by its name and
 * their list by the run they are marked with. Only the immediate entry carries the text itself;
 * the delayed one just describes it. Options are shuffled with the workshop's random numbers, so
 * moving a record also changes the order of options in later questions.
 */
#include "assessment/recall/level.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "makers/assessment/write_checked.h"

namespace nook::makers {
namespace {

using Record = std::vector<std::string>;

// These are column positions in the material files, and the last enumerator is the number of
// columns that each record must have. A new column needs its place here and in each line of the
// file.
enum TextField { kName, kDescription, kSeconds, kText, kTextFields };
enum QuestionField { kRun, kTextName, kQuestion, kOptions, kQuestionFields };

/// `places` is a deck of the positions at which the right answer has yet to stand. It is dealt out
/// before it is filled again, so that no position is a good guess.
Json MakeQuestion(Random& random, const Record& record, std::vector<int>& places) {
  // The material lists the right answer first; that order is what marks it.
  std::vector<std::string> options = Split(record[kOptions], ';');
  for (std::string& option : options) option = Trim(option);
  // Four, because the deck below deals the positions 0 to 3.
  Require(Count(options) == 4, "\"{}\" needs four options", record[kQuestion]);
  // A deck of 2, 0, 3, 1 is dealt from the back, so four questions in a row have their answers at
  // 1, 3, 0 and 2.
  if (places.empty()) places = random.Shuffled(std::vector{0, 1, 2, 3});
  const int place = places.back();
  places.pop_back();

  // Copied before the shuffle, after which the first option may be any of the four.
  const std::string answer = options.front();
  random.Shuffle(options);
  // Moves the answer to its dealt position, while the wrong options stay in random order. If A is
  // right, B, D, A, C with place 0 becomes A, D, B, C.
  std::swap(options[place], options[IndexOf(options, answer)]);
  return Json::Object(
      {{"question", record[kQuestion]}, {"options", options}, {"correctChoice", place}});
}

Json MakeSets(Workshop& workshop, std::string_view run, const Record& text) {
  Json questions = Json::Array();
  // Outlives the single question, so that the deck is shared within a set, but each set starts
  // with a new one.
  std::vector<int> places;
  for (const Record& record :
       workshop.ReadMaterialRecords("assessment/material/recall_questions.txt", kQuestionFields)) {
    if (record[kRun] != run || record[kTextName] != text[kName]) continue;
    questions.Push(MakeQuestion(workshop.random(), record, places));
  }
  return Json::Array().Push(Json::Object({{"storyQuestionDatas", questions}}));
}

Json MakeImmediate(Workshop& workshop, const Record& text) {
  return Json::Object(
      {{"questionDisplayTime", ParseInt(text[kSeconds]).value_or(0)},
       {"Story", ReplaceAll(text[kText], " / ", "\n")},
       {"instructionMessage",
        fmt::format("You have {} seconds to read {}. Then it disappears, and questions "
                    "follow.\n\nKeep it in mind: later tests ask about it again.",
                    text[kSeconds], text[kDescription])},
       {"helpMessage", "Read with care, then answer from memory."},
       {"storyQuestions", MakeSets(workshop, "immediate", text)}});
}

Json MakeDelayed(Workshop& workshop, const Record& text) {
  return Json::Object(
      {{"instructionMessage",
        fmt::format("Think back to {} that you read earlier. It is not shown again.\n\nTap the "
                    "right answer to each question.",
                    text[kDescription])},
       {"helpMessage", fmt::format("Think back to {}.", text[kDescription])},
       {"storyQuestions", MakeSets(workshop, "delayed", text)}});
}

void MakeRecall(Workshop& workshop) {
  Json immediate = Json::Array();
  Json delayed = Json::Array();
  for (const Record& text :
       workshop.ReadMaterialRecords("assessment/material/recall_texts.txt", kTextFields)) {
    immediate.Push(MakeImmediate(workshop, text));
    delayed.Push(MakeDelayed(workshop, text));
  }
  WriteChecked<assessment::MemoryModuleDataContainer>(
      workshop, assessment::kRecallFile,
      Json::Object({{"immediateRecall", immediate}, {"delayRecall", delayed}}));
}

const Maker kMaker("assessment_recall", MakeRecall);

}  // namespace
}  // namespace nook::makers
