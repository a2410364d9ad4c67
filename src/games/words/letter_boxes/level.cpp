/*
 * Reads and writes the boxes and answers, and checks that each answer can be read across the
 * boxes, one letter from each.
 */
#include "games/words/letter_boxes/level.h"

#include <algorithm>

namespace nook::words {
namespace {

constexpr int kMostBoxes = 6;

}  // namespace

LetterBoxesQuestion LetterBoxesQuestion::FromJson(const Json& json) {
  const LetterBoxesQuestion box{ReadWords(json, "question", kCorners, 1)};
  // The reader only sets an upper limit, so a box with too few letters has to be caught here.
  Require(Count(box.question) == kCorners, "a box needs {} letters", kCorners);
  return box;
}

Json LetterBoxesQuestion::ToJson() const { return Json::Object({{"question", question}}); }

LetterBoxesData LetterBoxesData::FromJson(const Json& json) {
  const LetterBoxesData level{
      LevelTexts::FromJson(json), ReadList<LetterBoxesQuestion>(json, "questionDatas", kMostBoxes),
      ReadWords(json, "answers", LetterBoxesQuestion::kCorners, kMostBoxes)};
  for (const std::string& answer : level.answers) {
    Require(level.CanRead(answer), "{} is not in the boxes", answer);
  }
  return level;
}

Json LetterBoxesData::ToJson() const {
  return WriteLevel(*this, {{"questionDatas", questionDatas}, {"answers", answers}});
}

bool LetterBoxesData::CanRead(std::string_view word) const {
  // The lengths must agree too: with three boxes, CAT needs C in the first, A in the second and T
  // in the third, and a word of two letters fails.
  return std::ranges::equal(word, questionDatas, [](char letter, const LetterBoxesQuestion& box) {
    return Has(box.question, std::string_view(&letter, 1));
  });
}

}  // namespace nook::words
