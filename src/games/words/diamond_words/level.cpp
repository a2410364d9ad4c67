/*
 * Converts levels and their rows to and from JSON, and builds the two strings that the game shows
 * and compares for a row.
 */
#include "games/words/diamond_words/level.h"

#include "engine/base/strings.h"

namespace nook::words {
namespace {

constexpr int kMostRows = 7;
constexpr int kMostInputs = 7;

}  // namespace

DiamondWordQuestion DiamondWordQuestion::FromJson(const Json& json) {
  const DiamondWordQuestion row{ReadWord(json, "startLetter", 1), ReadWord(json, "endLetter", 1),
                                ReadWords(json, "answers", kMostInputs, 1)};
  // The stored count serves only for this check and is not kept; ToJson derives it again from the
  // answers.
  Require(json.Get<int>("totalInputs") == Count(row.answers), "every field needs one answer");
  return row;
}

Json DiamondWordQuestion::ToJson() const {
  return Json::Object({{"startLetter", startLetter},
                       {"totalInputs", Count(answers)},
                       {"endLetter", endLetter},
                       {"answers", answers}});
}

std::string DiamondWordQuestion::Word() const {
  return startLetter + Join(answers, "") + endLetter;
}

// Has the same length as Word(), as each answer is one letter: C, then A and R, then T gives C__T
// for CART.
std::string DiamondWordQuestion::Pattern() const {
  return startLetter + std::string(answers.size(), '_') + endLetter;
}

DiamondWordsData DiamondWordsData::FromJson(const Json& json) {
  return {LevelTexts::FromJson(json), ReadList<DiamondWordQuestion>(json, "Questions", kMostRows)};
}

Json DiamondWordsData::ToJson() const { return WriteLevel(*this, {{"Questions", Questions}}); }

}  // namespace nook::words
