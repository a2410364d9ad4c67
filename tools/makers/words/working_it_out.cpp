/*
 * Turns a list of riddles into levels, one for each record, whose three fields are the riddle, a
 * short line of help and the accepted answers, parted by commas.
 */
#include "engine/base/strings.h"
#include "games/words/working_it_out/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr auto kInstruction =
    "Work out the riddle and type the answer, a word or a number. For \"It has keys but opens "
    "no doors\", type PIANO.\n\n"
    "If nothing happens, it was not the answer. Try as often as you like.";

Texts WaysToSay(const std::string& answers) {
  Texts ways;
  for (const std::string& entry : Split(ToUpper(answers), ',')) {
    const std::string answer = Trim(entry);
    if (!answer.starts_with('+')) {
      ways.push_back(answer);
      continue;
    }
    // A leading plus marks a noun that may be typed in seven ways: +ECHO gives ECHO, five forms
    // with a word before it such as AN ECHO, and ECHOES.
    const std::string noun = answer.substr(1);
    for (const char* article : {"", "A ", "AN ", "THE ", "MY ", "YOUR "})
      ways.push_back(article + noun);
    ways.push_back(noun + (noun.ends_with('O') || noun.ends_with('S') ? "ES" : "S"));
  }
  return ways;
}

void Make(Workshop& shop) {
  std::vector<words::WorkingItOutData> levels;
  for (const Texts& riddle : shop.ReadMaterialRecords("words/material/riddles.txt", 3)) {
    levels.push_back({{kInstruction, riddle[1]}, riddle[0], WaysToSay(riddle[2])});
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("working_it_out", Make);

}  // namespace
}  // namespace nook::makers
