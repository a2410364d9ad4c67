/*
 * Turns the five text pieces of a row into letters and slot counts and back, and checks them while
 * reading. A single row may have no slots at all, so the level adds up the slots of its rows and
 * only asks that there be one somewhere.
 */
#include "games/words_timed/word_flow/level.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {
namespace {

constexpr int kPiecesInRow = 5;
constexpr int kMostSlotsInWord = 4;

int SlotCount(const std::string& piece) {
  const std::optional<int> count = ParseInt(piece);
  // The test for a value must stand first, since the second half dereferences it. A count below
  // zero passes here and becomes 0 in the return, while 5 is refused.
  Require(count && *count <= kMostSlotsInWord, "\"{}\" is no count of slots", piece);
  return std::max(0, *count);
}

}  // namespace

QuestionData QuestionData::FromJson(const Json& json) {
  const auto pieces = json.Get<Texts>("questions");
  // The indexes 0 to 4 below rely on this check.
  Require(Count(pieces) == kPiecesInRow, "a row needs {} pieces", kPiecesInRow);
  Require(IsCapital(pieces[0]) && IsCapital(pieces[2]), "a row's given letters must be capitals");
  return {pieces[0], SlotCount(pieces[1]), pieces[2], SlotCount(pieces[3]), pieces[4]};
}

Json QuestionData::ToJson() const {
  return Json::Object({{"questions", Texts{first_letter, std::to_string(left_slots), middle_letter,
                                           std::to_string(right_slots), last_letter}}});
}

WordFlowData WordFlowData::FromJson(const Json& json) {
  WordFlowData level{LevelTexts::FromJson(json),
                     json.Get<std::vector<QuestionData>>("questionData")};
  int slots = 0;
  for (const QuestionData& row : level.questionData) slots += row.left_slots + row.right_slots;
  // This also refuses a level without rows, whose sum stays 0, and so keeps middle_letter() from
  // reading the front of an empty list.
  Require(slots > 0, "the level has no slot");
  return level;
}

Json WordFlowData::ToJson() const { return LevelTexts::ToJson().Set("questionData", questionData); }

}  // namespace nook::words_timed
