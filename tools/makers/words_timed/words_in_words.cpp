// Long words with a little word hidden inside, chosen so that no little word fits another row.

#include <algorithm>
#include <optional>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/words_in_words/level.h"
#include "makers/word_stock.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 30;
constexpr int kLevelsOfOneHeight = 10;
constexpr int kFewestRows = 4;
constexpr int kLittleLength = 3;
constexpr int kShortestWord = 6;
/// Left to chance, a few little words such as EVE and ERA would fill a third of all rows.
constexpr int kMostUses = 2;
/// A word that holds one of these could fall into pieces unfit for a family.
constexpr std::string_view kUnfitPieces[] = {"ASS", "TIT", "CUM", "SEX", "ANAL", "RAPE"};

const LevelTexts kTexts{
    "A little word is missing from each long word: EAR turns L\u00A0_\u00A0N into LEARN. Drag "
    "every "
    "little word into its gap.\n\n"
    "The rows are judged when the last gap is filled. More than half of them must be right.",
    "Drag each little word into its long word."};

struct Row {
  std::string before;
  std::string little;
  std::string after;
};

bool Clash(const Row& row, const Row& other, const WordList& words) {
  return words.Contains(row.before + other.little + row.after) ||
         words.Contains(other.before + row.little + other.after);
}

/// Cuts a little word out of the inside of `word`, if one is there that suits the rows so far.
/// `used` holds the little word of every row made yet.
std::optional<Row> Cut(const std::string& word, const std::vector<Row>& rows, const Texts& used,
                       const WordStock& stock) {
  if (std::ranges::any_of(kUnfitPieces, [&](auto piece) { return Contains(word, piece); })) {
    return std::nullopt;
  }
  for (int start = 1; start + kLittleLength < Count(word); ++start) {
    Row row{word.substr(0, start), word.substr(start, kLittleLength),
            word.substr(start + kLittleLength)};
    if (std::ranges::count(used, row.little) >= kMostUses) continue;
    const auto clashes = [&](const Row& other) { return Clash(row, other, stock.general()); };
    if (stock.IsPosable(row.little, kFamiliar) && std::ranges::none_of(rows, clashes)) return row;
  }
  return std::nullopt;
}

void AddLevel(const std::vector<Row>& rows, Random& random, LevelBook<WordsinWordsData>& book) {
  Texts answers;
  for (const Row& row : rows) answers.push_back(row.little);
  WordsinWordsData level{kTexts, answers, {}};
  while (level.littleWords == answers) random.Shuffle(level.littleWords);
  for (const Row& row : rows) {
    level.Characters.push_back(
        {LettersOf(row.before + std::string(CharacterData::kGap) + row.after),
         IndexOf(level.littleWords, row.little)});
  }
  book.Add(level, HintLevelData::OfAnswers(answers));
}

void MakeWordsInWords(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  FreshWords fresh(workshop.random());
  LevelBook<WordsinWordsData> book;
  Texts used;
  for (int number = 0; number < kLevels; ++number) {
    const int stage = number / kLevelsOfOneHeight;
    const Texts words = stock.Posable(kShortestWord + stage / 2, kShortestWord + 1 + stage,
                                      ReachAt(number, kLevels));
    std::vector<Row> rows;
    while (Count(rows) < kFewestRows + stage) {
      const std::string word = fresh.Take(
          words, [&](auto& candidate) { return Cut(candidate, rows, used, stock).has_value(); });
      rows.push_back(*Cut(word, rows, used, stock));
      used.push_back(rows.back().little);
    }
    AddLevel(rows, workshop.random(), book);
  }
  book.Write(workshop);
}

const Maker kMaker("words_in_words", MakeWordsInWords);

}  // namespace
}  // namespace nook::makers
