/*
 * Pins down the word rules by small examples: vowels, lengths, letters at a place, links between
 * two words, and punctuation. The rules are static functions without a fixture, so each call
 * stands alone, except that CheckOnlyGivenVowel changes the list it is given. Empty or too short
 * input is mostly refused rather than matched.
 */
#include "core/words/game_logics.h"

#include <gtest/gtest.h>

namespace nook {
namespace {

using Rules = GameLogics;
using Words = GameLogics::Words;

TEST(GameLogics, TellsVowelsFromConsonants) {
  EXPECT_FALSE(Rules::CheckVowel(" rhythm "));
  EXPECT_TRUE(Rules::CheckConsonent("y"));
  EXPECT_FALSE(Rules::CheckConsonent("AEIOU 1é"));
  // The number is an exact count: Queue has the four vowels u, e, u, e, so 2 is refused.
  EXPECT_TRUE(Rules::CheckVowel("Queue", 4));
  EXPECT_FALSE(Rules::CheckVowel("Queue", 2));
  // Empty words are passed over, but a list with nothing else fails.
  EXPECT_TRUE(Rules::CheckFirstLetterisVowel({"apple", "", "Egg"}));
  EXPECT_FALSE(Rules::CheckFirstLetterisVowel({"apple", "pear"}));
  EXPECT_FALSE(Rules::CheckFirstLetterisVowel({"", ""}));
}

TEST(GameLogics, AllowsOneVowelOnly) {
  EXPECT_TRUE(Rules::CheckVowelExceptOneVowel("tree", "E"));
  // A word without vowels passes here, whereas CheckOnlyGivenVowel below refuses it. The vowel
  // must be given as a capital.
  EXPECT_TRUE(Rules::CheckVowelExceptOneVowel("sky", "E"));
  EXPECT_FALSE(Rules::CheckVowelExceptOneVowel("tea", "E"));
  EXPECT_FALSE(Rules::CheckVowelExceptOneVowel("tree", "e"));

  Words words = {"banana", "cat"};
  EXPECT_TRUE(Rules::CheckOnlyGivenVowel(words, "a"));
  // The list is turned into capitals in place, which callers will see.
  EXPECT_EQ(words, (Words{"BANANA", "CAT"}));
  for (Words refused : {Words{}, Words{"cat", "tea"}, Words{"sky"}}) {
    EXPECT_FALSE(Rules::CheckOnlyGivenVowel(refused, "a"));
  }
}

TEST(GameLogics, CountsCharacters) {
  // Characters count, not bytes: the é takes two bytes in UTF-8.
  EXPECT_TRUE(Rules::CheckWordLength(Words{"café", "milk"}, WordLengthType::Four));
  EXPECT_FALSE(Rules::CheckWordLength(Words{"tea", "milk"}, WordLengthType::Four));
  EXPECT_FALSE(Rules::CheckWordLength(Words{}, WordLengthType::None));
  EXPECT_FALSE(Rules::CheckWordLengthisGreater("milk", 4));
  EXPECT_TRUE(Rules::CheckCurrentLetterExistanceCount("BANANA", "A", 3));
  EXPECT_FALSE(Rules::CheckCurrentLetterExistanceCount("BANANA", "A", 2));
}

TEST(GameLogics, FindsLettersAtTheirPlaceAndRefusesShortWords) {
  EXPECT_TRUE(Rules::MatchFromStartLetter("stone", "ST", 2));
  EXPECT_TRUE(Rules::MatchFromThirdLetter("stone", "O", 3));
  // The middle of a word with four letters is its third, at index 4 / 2.
  EXPECT_TRUE(Rules::MatchFromMiddleLetter("star", "A", 1));
  EXPECT_TRUE(Rules::MatchFromLastLetter("STONE", "ne", 2));
  EXPECT_FALSE(Rules::MatchFromStartLetter("s", "S", 2));
  EXPECT_FALSE(Rules::MatchFromThirdLetter("so", "", 3));
  EXPECT_FALSE(Rules::MatchFromMiddleLetter("so", "O", 2));
  EXPECT_FALSE(Rules::MatchFromLastLetter("e", "E", 2));
  EXPECT_EQ(Rules::GetLastLetter("ball", 2), "ll");
  EXPECT_EQ(Rules::GetLastLetter("a", 2), "");
  EXPECT_EQ(Rules::GetSecondThirdLetter("stone"), "ton");
}

TEST(GameLogics, LinksWordsOfAChain) {
  struct Case {
    bool (*link)(Rules::Text, Rules::Text, int);
    int count;
    const char* previous;
    const char* linked;
    const char* unlinked;
  };
  // In the first row the last two letters of stone, "ne", begin never but not note. In the last
  // row the letters of book are looked up one by one: oak has o, o and k, which makes the 3 asked
  // for, while books has all four.
  for (const Case& c : {Case{Rules::MatchFristWithLastLetter, 2, "stone", "never", "note"},
                        Case{Rules::MatchSecondThirdLetter, 2, "star", "taxi", "arm"},
                        Case{Rules::MatchSecondThirdLetter, 2, "tan", "ant", "a"},
                        Case{Rules::MatchMiddleWordsFromFirstWord, 1, "star", "ant", "tea"},
                        Case{Rules::MatchFirstLetterWithLastLetter, 1, "tree", "cat", "tea"},
                        Case{Rules::MatchFirstLetterToMiddleLetter, 1, "tree", "ate", "star"},
                        Case{Rules::MatchSomeLetterswithCurrentWord, 3, "book", "oak", "books"}}) {
    EXPECT_TRUE(c.link(c.previous, c.linked, c.count)) << c.previous << ' ' << c.linked;
    EXPECT_FALSE(c.link(c.previous, c.unlinked, c.count)) << c.previous << ' ' << c.unlinked;
    // Two empty words never link, even though they are equal.
    EXPECT_FALSE(c.link("", "", c.count));
  }
  EXPECT_TRUE(Rules::MatchFirstLettertoFirstLetter("stone", "salt"));
  EXPECT_FALSE(Rules::MatchFirstLettertoFirstLetter("stone", "sane"));
  EXPECT_FALSE(Rules::MatchFirstLettertoFirstLetter("", ""));
}

TEST(GameLogics, OrdersLettersByTheirFirstAppearance) {
  const auto holds_cat = [](const char* word) {
    return Rules::MatchSomeLetterswithCurrentWord("CAT", word, 3, Rules::InOrder{});
  };
  for (const char* word : {"CART", "COAT"}) EXPECT_TRUE(holds_cat(word)) << word;
  // ACROBAT does hold C, A and T in a row later on, but its first A stands before its first C. The
  // others fail by case, by order and by the absent T.
  for (const char* word : {"cart", "ACT", "ACROBAT", "CAR"}) EXPECT_FALSE(holds_cat(word)) << word;
  EXPECT_FALSE(Rules::MatchSomeLetterswithCurrentWord("C", "CAT", 1, Rules::InOrder{}));
}

TEST(GameLogics, FindsLettersInsideWords) {
  EXPECT_TRUE(Rules::CheckWordsFromMiddle({"CAT", "DOG"}, "D"));
  EXPECT_FALSE(Rules::CheckWordsFromMiddle({"CAT", "DOG"}, "G"));
  EXPECT_FALSE(Rules::CheckWordsFromMiddle({"CAT"}, ""));
  // The first flag lets the letters stand in any order. With the second, the ST that opens STAR is
  // not enough, while STARDUST has another at its end.
  EXPECT_TRUE(Rules::CheckCurrentwordExistinWord("TS", "STAR", true, false));
  EXPECT_FALSE(Rules::CheckCurrentwordExistinWord("TS", "STAR", false, false));
  EXPECT_FALSE(Rules::CheckCurrentwordExistinWord("ST", "STAR", false, true));
  EXPECT_TRUE(Rules::CheckCurrentwordExistinWord("ST", "STARDUST", false, true));
}

TEST(GameLogics, DropsPunctuation) {
  // The curly apostrophe goes and the straight one stays, as does the question mark.
  EXPECT_EQ(Rules::RemoveSpecialCharacters("Hi, don’t-go!\n don't?"), "Hi dontgo don't?");
  // Two spaces in a row leave an empty word between them, so positions in the result count it.
  EXPECT_EQ(Rules::ConvertSentenceIntoWords("‘Why,  not?’"), (Words{"Why", "", "not"}));
}

}  // namespace
}  // namespace nook
