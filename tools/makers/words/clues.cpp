/*
 * Packs clue records into levels of four in the order of the material, then pours the letters of
 * each level's answers into one shuffled set of tiles.
 */
#include "core/words/letters.h"
#include "engine/base/strings.h"
#include "games/words/clues/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kCluesPerLevel = 4;
constexpr auto kInstruction =
    "Solve a clue, then tap the letters of its answer, in any order. For \"It purrs (3)\", tap "
    "C, A and T.\n\n"
    "Tap a letter again to let it go. Every tile is used once.";

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::CluesData> levels;
  for (const Texts& record : shop.ReadMaterialRecords("words/material/clues.txt", 2)) {
    // Ten records would give levels of 4, 4 and 2.
    if (levels.empty() || Count(levels.back().answers) == kCluesPerLevel) {
      levels.push_back({{kInstruction, "Tap the letters of an answer."}, {}, {}, {}});
    }
    levels.back().answers.push_back(ToUpper(record[0]));
    // The no-break space keeps the letter count from wrapping onto a line of its own.
    levels.back().question.push_back(fmt::format("{}\u00A0({})", record[1], Count(record[0])));
  }
  for (words::CluesData& level : levels) {
    std::string tiles = Join(level.answers, "");
    // Shuffles at least once, and again while the row of tiles shows a screened word.
    do {
      shop.random().Shuffle(tiles);
    } while (dealer.ShowsScreened(tiles));
    level.answerData = LettersOf(tiles);
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("clues", Make);

}  // namespace
}  // namespace nook::makers
