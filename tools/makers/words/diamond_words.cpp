/*
 * Turns records of a word and its clue into levels of five rows, in the order of the material; the
 * clues become the numbered lines of the level's help message.
 */
#include "core/words/letters.h"
#include "engine/base/strings.h"
#include "games/words/diamond_words/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kRows = 5;
constexpr auto kInstruction =
    "Each row is a word whose first and last letters are given. Read its clue and type the letters "
    "between them: \"It purrs\" turns C_T into CAT.\n\nA row turns green when it is right.";

void Make(Workshop& shop) {
  std::vector<words::DiamondWordsData> levels;
  for (const Texts& record : shop.ReadMaterialRecords("words/material/diamonds.txt", 2)) {
    if (levels.empty() || Count(levels.back().Questions) == kRows) {
      levels.emplace_back().instructionMessage = kInstruction;
    }
    words::DiamondWordsData& level = levels.back();
    const Texts letters = LettersOf(ToUpper(record[0]));
    // "CAT" is stored as C, T and the hidden A. A word needs at least two letters, or the inner
    // range would be invalid.
    level.Questions.push_back(
        {letters.front(), letters.back(), Texts(letters.begin() + 1, letters.end() - 1)});
    if (!level.helpMessage.empty()) level.helpMessage += '\n';
    // Numbered after the row is added, so the first clue gets 1.
    level.helpMessage += fmt::format("{}. {}", Count(level.Questions), record[1]);
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("diamond_words", Make);

}  // namespace
}  // namespace nook::makers
