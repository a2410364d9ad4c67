/*
 * Reads, checks and writes a poem level, and judges a line typed for it. FromJson takes the fields
 * first and then tests those that depend on each other, so a level it returns has passed these
 * tests. Accepts strips text with the same Bare that the test of the answers uses.
 */
#include "games/words/poetry/level.h"

#include "core/words/game_logics.h"
#include "core/words/letters.h"
#include "engine/base/strings.h"

namespace nook::words {
namespace {

constexpr int kMostLines = 5;
constexpr int kMostLetters = 14;

// Both sides of a comparison go through here, so "Oh my" and "OHMY" come out alike.
std::string Bare(std::string_view line) {
  return GameLogics::RemoveSpecialCharacters(ReplaceAll(ToUpper(line), " ", ""));
}

}  // namespace

PoetryData PoetryData::FromJson(const Json& json) {
  const PoetryData level{LevelTexts::FromJson(json),
                         json.Get<std::string>("ExampleMessage", ""),
                         ReadList<std::string>(json, "questionData", kMostLines),
                         json.Get("answerGiven", false),
                         json.Get("isLastLineGiven", false),
                         json.Get("lettersGiven", false),
                         ReadList<std::string>(json, "answers", kMostLines)};
  if (level.lettersGiven) {
    // The words read are dropped; the call is made for its limits, one entry and 14 letters.
    ReadWords(json, "questionData", 1, kMostLetters);
    Require(!level.isLastLineGiven, "given letters cannot be a last line");
  }
  for (const std::string& line : level.answers) {
    // Answers are held to this only when Accepts will compare with them.
    Require(!level.answerGiven || IsCapitalWord(Bare(line)), "\"{}\" is unfair to ask for", line);
  }
  return level;
}

Json PoetryData::ToJson() const {
  return WriteLevel(*this, {{"ExampleMessage", ExampleMessage},
                            {"questionData", questionData},
                            {"answerGiven", answerGiven},
                            {"isLastLineGiven", isLastLineGiven},
                            {"lettersGiven", lettersGiven},
                            {"answers", answers}});
}

bool PoetryData::Accepts(int line, std::string_view typed) const {
  // With answerGiven, `line` must be a valid index into answers; without it, `line` is not used.
  return !answerGiven || Bare(typed) == Bare(answers[line]);
}

}  // namespace nook::words
