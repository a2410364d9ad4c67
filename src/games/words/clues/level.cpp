/*
 * Reads and writes a level of clues, and checks on reading that clues and answers pair up and that
 * the tiles suffice.
 */
#include "games/words/clues/level.h"

#include "core/words/letters.h"
#include "engine/base/strings.h"

namespace nook::words {
namespace {

constexpr int kMostClues = 4;
constexpr int kLongestAnswer = 9;
constexpr int kMostTiles = 32;

}  // namespace

CluesData CluesData::FromJson(const Json& json) {
  const CluesData level{LevelTexts::FromJson(json),
                        ReadList<std::string>(json, "question", kMostClues),
                        ReadWords(json, "answers", kMostClues, kLongestAnswer),
                        ReadWords(json, "answerData", kMostTiles, 1)};
  Require(level.answers.size() == level.question.size(), "every clue needs one answer");
  // A tile is used up by the row it flies to, so the answers are checked joined together, not one
  // by one: CAT and TEN need two Ts.
  Require(CanSpell(Join(level.answers, ""), Join(level.answerData, "")),
          "the tiles do not spell the answers");
  return level;
}

Json CluesData::ToJson() const {
  return WriteLevel(*this,
                    {{"question", question}, {"answers", answers}, {"answerData", answerData}});
}

}  // namespace nook::words
