/*
 * Holds the shipped levels of three word games to the word lexicon and plays one half-words round
 * by hand. The fixture loads a game's levels from the assets; the first two level tests then
 * search for answers that the game does not store, either other joins of the halves or other
 * letters for a gap. The round test needs neither assets nor lexicon.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/words/lexicon.h"
#include "games/words/half_words/level.h"
#include "games/words/hidden_alphabets/level.h"
#include "games/words/love_hate/level.h"

namespace nook::words {
namespace {

// The games take only their stored answers, so no other real word may fit.
class QuizLevels : public testing::Test {
 protected:
  template <class Level>
  std::vector<Level> All(int count) {
    auto levels = Json(Level::kFile.ReadRecords(assets_)).As<std::vector<Level>>();
    EXPECT_EQ(Count(levels), count);
    EXPECT_TRUE(levels.front().isInstructionOn);
    return levels;
  }
  bool IsWord(const std::string& text) { return lexicon_.General().Contains(text); }

  // Tries A to Z at each place of a fresh copy, so exactly one letter differs: CAT gives 75
  // candidates, 25 for each place.
  Texts WordsOneLetterFrom(const std::string& word) {
    Texts found;
    for (int place = 0; place < Count(word); ++place) {
      std::string other = word;
      for (other[place] = 'A'; other[place] <= 'Z'; ++other[place]) {
        if (other != word && IsWord(other)) found.push_back(other);
      }
    }
    return found;
  }

  Assets assets_;
  Lexicon lexicon_{assets_};
};

TEST_F(QuizLevels, HalvesJoinToTheirOwnWordsOnly) {
  for (const auto& level : All<HalfWordsData>(100)) {
    EXPECT_EQ(Count(level.halfWordsDatas), 10);
    for (const auto& [words] : level.halfWordsDatas) {
      const Texts halves = Halves(words, level.splitingIndex);
      EXPECT_EQ(Count(std::set(halves.begin(), halves.end())), 12) << words.front();
      // A multiset, so that a word reached by two pairings counts twice and fails the comparison
      // with the stored words.
      std::multiset<std::string> joined;
      for (const std::string& first : halves) {
        for (const std::string& second : halves) {
          if (first != second && IsWord(first + second)) joined.insert(first + second);
        }
      }
      EXPECT_EQ(joined, std::multiset(words.begin(), words.end()));
    }
  }
}

TEST_F(QuizLevels, OnlyOneLetterFillsAnyGap) {
  std::set<std::string> all;
  for (const auto& level : All<MissingAlpabetsData>(100)) {
    std::set<std::string> words;
    for (const auto& [asked] : level.missingWordsQuestions)
      words.insert(asked.begin(), asked.end());
    // The set drops repeats, so the product is reached only if no word occurs twice within the
    // level. Two levels may share a word.
    EXPECT_EQ(Count(words), MissingAlpabetsData::kQuestions * MissingWordsQuestion::kWords);
    all.merge(words);
  }
  for (const std::string& word : all) {
    EXPECT_TRUE(IsWord(word)) << word;
    EXPECT_EQ(WordsOneLetterFrom(word), Texts()) << word;
  }
}

TEST_F(QuizLevels, EveryLoveHateLevelHasSixPairsOfNewWords) {
  std::set<std::string> seen;
  for (const auto& level : All<ILikeData>(12)) {
    EXPECT_EQ(Count(level.dataSetsContainer), ILikeData::kPairs);
    for (const std::string& word : level.Words()) {
      EXPECT_TRUE(IsWord(word) && seen.insert(word).second) << word;
    }
  }
}

TEST(HalfWordsRoundTest, JudgesTheJoinedTextInTheOrderPicked) {
  // CAR PET CAR TON PET ROL
  PairRound round = HalfWordsRound({"CARPET", "CARTON", "PETROL"}, 3);
  round.Pick(0);
  round.Pick(3);
  EXPECT_TRUE(round.IsRight(0));
  // Picks 0 and 3 spelt CARTON from halves of two different words. CARPET is still open, as CAR at
  // 2 and PET at 1, first half first.
  EXPECT_EQ(round.Hint(), (std::vector{2, 1}));
  round.Pick(5);
  // No word starts with ROL, so there is nothing to hint; PET after it makes ROLPET, a fault.
  EXPECT_TRUE(round.Hint().empty());
  round.Pick(4);
  EXPECT_FALSE(round.IsRight(1));
  EXPECT_FALSE(round.IsFaultless());
}

}  // namespace
}  // namespace nook::words
