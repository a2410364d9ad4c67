/*
 * Turns poem records into levels, one for each record. The first field sets the mode: putting
 * jumbled lines in order, writing freely, or using given letters. The mode decides the
 * instruction, and whether the help text is the record's own or is built from the answers.
 */
#include <algorithm>

#include "core/words/game_logics.h"
#include "engine/base/strings.h"
#include "games/words/poetry/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

using words::PoetryData;

constexpr auto kOrderInstruction =
    "The poem has lost some lines. Type the jumbled words of each in the order that makes sense "
    "and rhymes: A · HAT · SHE · WORE makes SHE WORE A HAT.\n\n"
    "A line turns green when it is right. Punctuation does not matter.";
constexpr auto kFreeInstruction =
    "Be the poet! Write the missing lines in your own words, and press Enter after each.\n\n"
    "There are no wrong answers.";
constexpr auto kLettersInstruction =
    "Write a little poem of your own. Every letter shown must appear in it somewhere: BUSY BEE "
    "uses B, S and Y.\n\nA letter turns green once you have used it.";

// The words of a line in alphabetical order, which gives nothing away.
std::string Jumbled(const std::string& line) {
  Texts jumble = SplitWords(ToUpper(GameLogics::RemoveSpecialCharacters(line)));
  // The order before sorting is kept for the check below, which refuses a line whose jumble would
  // be its own answer, as any one-word line's would be.
  const Texts in_order = jumble;
  std::ranges::sort(jumble);
  Require(jumble != in_order, "\"{}\" is already in alphabetical order", line);
  return Join(jumble, " · ");
}

PoetryData ReadPoem(const Texts& record) {
  const std::string& mode = record[0];
  PoetryData poem;
  // The start and the end of the mode are tested apart, so one mode can set both of these flags.
  poem.answerGiven = mode.starts_with("order");
  poem.isLastLineGiven = mode.ends_with("before");
  poem.lettersGiven = mode == "letters";
  // Split cuts at a single character, so the spaces around each slash go first, or they would stay
  // on the ends of the lines.
  poem.questionData = Split(ReplaceAll(record[1], " / ", "/"), '/');
  poem.answers = Split(ReplaceAll(record[2], " / ", "/"), '/');
  poem.ExampleMessage = ReplaceAll(record[4], " / ", "\n");
  poem.helpMessage = record[3];
  if (poem.answerGiven) {
    Texts jumbles;
    for (const std::string& line : poem.answers) {
      // Count(jumbles) is still the number of lines before this one, so the first gets "1. "; a
      // lone line gets no number.
      const std::string number =
          Count(poem.answers) > 1 ? fmt::format("{}. ", Count(jumbles) + 1) : "";
      jumbles.push_back(number + Jumbled(line));
    }
    // Takes the place of the help text read from the record above.
    poem.helpMessage = Join(jumbles, "\n");
    poem.instructionMessage = kOrderInstruction;
  } else {
    poem.instructionMessage = poem.lettersGiven ? kLettersInstruction : kFreeInstruction;
  }
  return poem;
}

void Make(Workshop& shop) {
  std::vector<PoetryData> levels;
  for (const Texts& record : shop.ReadMaterialRecords("words/material/poems.txt", 5))
    levels.push_back(ReadPoem(record));
  WriteLevels(shop, levels);
}

const Maker kMaker("poetry", Make);

}  // namespace
}  // namespace nook::makers
