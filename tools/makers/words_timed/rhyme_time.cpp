// Stacks hand-written rhyming pairs so that one column, the green one, spells a further word.

#include <algorithm>
#include <optional>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/rhyme_time/level.h"
#include "makers/word_stock.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 15;
constexpr int kLevelsOfOneHeight = 5;
constexpr int kFewestRows = 3;
constexpr int kWidestGrid = 11;
/// A level picks from this many of the easiest pairs that are left.
constexpr int kChoice = 16;

const LevelTexts kTexts{
    "Each clue describes two words that rhyme: \"a large hairpiece\" is a BIG\u00A0WIG. Drag "
    "letters into the row with the clue's number. The green column spells a word too.\n\n"
    "The grid is judged when its last gap is filled, and one wrong letter loses the level.",
    "Answer each clue with two words that rhyme."};

struct Pair {
  std::string words;
  std::string clue;
};

/// A pair, and the place of its letter in the green column.
struct Row {
  Pair pair;
  int key_place = 0;
};

// Rows are shifted right until their key letters line up, so the column is set by the row with the
// most letters before its key.
int GreenColumn(const std::vector<Row>& rows) {
  return std::ranges::max(rows, {}, &Row::key_place).key_place;
}

// Adds the most letters before the key to the most from the key on, which may come from different
// rows. "BIG WIG" with key place 4 and "FAT CAT" with key place 1 give 4 + 6 = 10, though each is
// 7 long.
int Width(const std::vector<Row>& rows) {
  int right = 0;
  for (const Row& row : rows) right = std::max(right, Count(row.pair.words) - row.key_place);
  return GreenColumn(rows) + right;
}

/// Adds a row for each letter of `key` that has none yet; returns whether that was possible.
bool Stack(const std::string& key, const std::vector<Pair>& pairs, int widest,
           std::vector<Row>& rows) {
  // The number of rows is also the index of the next letter of `key`, so equal sizes mean that the
  // whole key is spelled.
  if (rows.size() == key.size()) return true;
  for (const Pair& pair : pairs) {
    if (std::ranges::any_of(rows, [&](auto& row) { return row.pair.words == pair.words; })) {
      continue;
    }
    // A pair may hold the letter in several places, and each shifts the row differently, so all
    // are tried.
    for (int place = 0; place < Count(pair.words); ++place) {
      if (pair.words[place] != key[rows.size()]) continue;
      rows.push_back({pair, place});
      // Another row can only widen the grid, so a stack that is too wide is dropped at once.
      if (Width(rows) <= widest && Stack(key, pairs, widest, rows)) return true;
      // Taking the row off again means that a failed call leaves `rows` as it found them.
      // MakeRhymeTime relies on this when it tries one key after another.
      rows.pop_back();
    }
  }
  return false;
}

/// Both initials are given, which settles between synonyms. Long pairs show more, to save dragging.
std::vector<int> GivenPlaces(const Row& row, int most_slots, Random& random) {
  const std::string& words = row.pair.words;
  std::vector<int> given;
  std::vector<int> open;
  for (int place = 0; place < Count(words); ++place) {
    // The key letter is never given, not even when it is an initial, so every row leaves a gap in
    // the green column.
    if (words[place] == ' ' || place == row.key_place) continue;
    (place == 0 || words[place - 1] == ' ' ? given : open).push_back(place);
  }
  random.Shuffle(open);
  // One slot is kept for the key letter. For "BIG WIG" with key place 5 and three slots, places 0
  // and 4 are given as initials, and 1, 2 and 6 are open. One of those is given as well, which
  // leaves two and the key.
  for (int i = most_slots - 1; i < Count(open); ++i) given.push_back(open[i]);
  return given;
}

void AddLevel(const std::vector<Row>& rows, int most_slots, Random& random,
              LevelBook<RymeTimeData>& book) {
  RymeTimeData level{kTexts, {}, {}, GreenColumn(rows), {}};
  Texts lines;
  std::vector<Texts> hints;
  for (const Row& row : rows) {
    const std::vector<int> given = GivenPlaces(row, most_slots, random);
    // The padding puts the key letter in the green column: with that column at 4 and the key at
    // place 1, three cells go in front.
    std::string line(level.greyBoxIndex - row.key_place, '*');
    Texts& slots = hints.emplace_back();
    for (int place = 0; place < Count(row.pair.words); ++place) {
      const std::string letter(1, row.pair.words[place]);
      if (letter == " ") {
        line += MarkerGrid::kBlackMark;
      } else if (Has(given, place)) {
        line += MarkerGrid::kGivenMark;
        // Given letters are collected row by row from the left, the same order as their marks in
        // the table.
        level.givenData.push_back(letter);
      } else {
        line += letter;
        slots.push_back(letter);
      }
    }
    // All rows must end at the same width to form a table, so short ones are padded on the right
    // too.
    line.resize(Width(rows), '*');
    lines.push_back(line);
    level.clues.push_back(row.pair.clue);
  }
  level.table = StringTable::FromLetters(lines);
  book.Add(level, HintLevelData::OfOptions(hints));
}

std::vector<Pair> ReadPairs(const Workshop& workshop, const WordStock& stock) {
  std::vector<Pair> pairs;
  for (const Texts& record :
       workshop.ReadMaterialRecords("words_timed/material/rhyming_pairs.txt", 2)) {
    const Texts words = SplitWords(record[0]);
    Require(words.size() == 2 && stock.Rhyme(words[0]) == stock.Rhyme(words[1]),
            "{} is no rhyming pair", record[0]);
    // A pair longer than this would not fit even as the only row. The order of the file is kept,
    // because MakeRhymeTime takes the first pairs for the easiest.
    if (Count(record[0]) <= kWidestGrid) pairs.push_back({record[0], record[1]});
  }
  return pairs;
}

void MakeRhymeTime(Workshop& workshop) {
  const WordStock stock(workshop.assets());
  Random& random = workshop.random();
  FreshWords fresh(random);
  std::vector<Pair> pairs = ReadPairs(workshop, stock);
  LevelBook<RymeTimeData> book;
  for (int number = 0; number < kLevels; ++number) {
    // Stages 0, 1 and 2 last five levels each and have three, four and five rows.
    const int stage = number / kLevelsOfOneHeight;
    const int height = kFewestRows + stage;
    // Later levels pass over some easy pairs, so that the last ones reach the long pairs.
    pairs.erase(pairs.begin(), pairs.begin() + std::min(stage, 1));
    const auto choice = random.Shuffled(
        std::vector(pairs.begin(), pairs.begin() + std::min(kChoice, Count(pairs))));
    // The grid may be one cell wider than the longest pair on offer, up to the overall limit. A
    // longest pair of 7 allows 8 columns, which keeps the rows close together.
    const int longest = Count(
        std::ranges::max(choice, {}, [](const Pair& pair) { return pair.words.size(); }).words);

    std::vector<Row> rows;
    // Testing a key also builds its rows. Failed keys leave `rows` empty, so after Take they
    // belong to the key that was taken.
    fresh.Take(stock.Posable(height, height, kEveryday), [&](const std::string& key) {
      return Stack(key, choice, std::min(longest + 1, kWidestGrid), rows);
    });
    AddLevel(rows, stage == 0 ? 3 : 4, random, book);
    // Only the pairs that were stacked are removed. The rest of the choice stays at the front for
    // the next level.
    for (const Row& row : rows) {
      std::erase_if(pairs, [&](const Pair& pair) { return pair.words == row.pair.words; });
    }
  }
  book.Write(workshop);
}

const Maker kMaker("rhyme_time", MakeRhymeTime);

}  // namespace
}  // namespace nook::makers
