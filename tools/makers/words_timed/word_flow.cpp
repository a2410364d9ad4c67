// Pairs of words that meet in one middle letter. Of each, only the far end is given.

#include "engine/base/lists.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/word_flow/level.h"
#include "makers/word_stock.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

/// One for each level: letters that both end and begin many words.
constexpr std::string_view kMiddleLetters = "TPDNGRWTMLDKEPHNRTYLMDEGHSPNRT";
constexpr int kLevels = Count(kMiddleLetters);

const LevelTexts kTexts{
    "Every word on the left ends with the middle letter, and every word on the right begins "
    "with it: C\u00A0_\u00A0T\u00A0_\u00A0P can become CAT and TOP. Drag letters into the gaps; "
    "any real word "
    "counts.\n\n"
    "The words are judged when the last gap is filled. If one is not a word, the level is "
    "lost.",
    "Make words that meet in the middle letter."};

/// Words grow from three or four letters to four or five.
int ShortestWord(int number) { return number < kLevels / 3 ? 3 : 4; }
int LongestWord(int number) { return number < kLevels / 2 ? 4 : 5; }
int Rows(int number) { return number < 2 * kLevels / 3 ? 3 : 4; }

std::string Inside(const std::string& word) { return word.substr(1, word.size() - 2); }

/// Whether its two ends alone bring to mind a word that is unfit for a family. With three gaps or
/// more, so many words fit that none stands out.
bool HasUnfitOutline(const std::string& word, const WordStock& stock) {
  const std::string gaps(word.size() - 2, '_');
  return gaps.size() < 3 && stock.SuggestsScreened(word.front() + gaps + word.back());
}

void MakeWordFlow(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  FreshWords fresh(workshop.random());
  LevelBook<WordFlowData> book;
  for (int number = 0; number < kLevels; ++number) {
    const char middle = kMiddleLetters[number];
    Texts words = stock.Posable(ShortestWord(number), LongestWord(number),
                                ReachAt(number, kLevels, kFamiliar, kWellKnown));
    std::erase_if(words, [&](auto& word) { return HasUnfitOutline(word, stock); });
    WordFlowData level{kTexts, {}};
    std::vector<Texts> hints;
    // No given letter comes twice on one side, so that no word can be used twice.
    std::string firsts;
    std::string lasts;
    for (int row = 0; row < Rows(number); ++row) {
      const std::string left = fresh.Take(words, [&](const std::string& word) {
        return word.back() == middle && !Has(firsts, word.front());
      });
      const std::string right = fresh.Take(words, [&](const std::string& word) {
        return word.front() == middle && !Has(lasts, word.back());
      });
      firsts += left.front();
      lasts += right.back();
      level.questionData.push_back(
          {{left.front()}, Count(Inside(left)), {middle}, Count(Inside(right)), {right.back()}});
      hints.push_back(LettersOf(Inside(left)));
      hints.push_back(LettersOf(Inside(right)));
    }
    book.Add(level, HintLevelData::OfOptions(hints));
  }
  book.Write(workshop);
}

const Maker kMaker("word_flow", MakeWordFlow);

}  // namespace
}  // namespace nook::makers
