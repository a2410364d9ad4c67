/*
 * Plays the word games that are filled in letter by letter, and checks when a row counts as right,
 * where the focus goes and when the puzzle is solved. Each test makes up its level, in which the
 * boxes to fill are left open. Letters are typed at the focus or spelled into a chosen row.
 */
#include "games/words/diamond_words/level.h"
#include "games/words/letter_boxes/level.h"
#include "games/words/missing_letter/level.h"
#include "games/words/plain/fixture.h"
#include "games/words/word_plus_words/level.h"

namespace nook::words {
namespace {

using LetterRowGames = PlainGame;

TEST_F(LetterRowGames, WordPlusWordsTakesAnyWordThatFillsEveryBox) {
  Play("WORD PLUS WORDS", WordPlusWordsData{kTexts, {{{"", "A", "R", ""}}, {{"A", ""}}}});
  // The space fills no box, so the tray stays neutral. Then q makes CARQ, which is refused, and t
  // in its place makes CART.
  driver_.Type("c ");
  EXPECT_EQ(ColorOf(driver_.Get("Tray")), ui::kShade);
  driver_.Type("q");
  EXPECT_EQ(ColorOf(driver_.Get("Tray")), ui::kWrong);
  driver_.Type("t");
  player_.AwaitQuestion(1);
  EXPECT_EQ(ColorOf(driver_.Get("Tray")), ui::kRight);
}

TEST_F(LetterRowGames, TheFocusFollowsTheTyping) {
  Play("DIAMOND WORDS", DiamondWordsData{kTexts, {{"H", "E", {"O", "U", "S"}}, {"C", "T", {"A"}}}});
  driver_.Type("ors");
  driver_.Key(Key::kBackspace);
  driver_.Key(Key::kBackspace);
  EXPECT_EQ(row().Word(), "HO__E");
  // Typing a letter over itself moves on too.
  driver_.Tap(field(0));
  // The letters o, u and s complete HOUSE, and the focus goes on to the next row, where a
  // completes CAT.
  driver_.Type("ousa");
  EXPECT_TRUE(IsSolved());
}

TEST_F(LetterRowGames, ADiamondRowIsIncompleteAgainOnceEmptied) {
  Play("DIAMOND WORDS", DiamondWordsData{kTexts, {{"D", "G", {"O"}}, {"C", "T", {"A"}}}});
  player_.Spell(row(0), "DIG");
  EXPECT_FALSE(row(0).is_right());
  player_.Spell(row(0), "DOG");
  // Emptying one box must take back the row's success, or CAT alone would finish the puzzle.
  player_.Enter(field(0), "");
  player_.Spell(row(1), "CAT");
  EXPECT_FALSE(IsSolved());
  player_.Spell(row(0), "DOG");
  EXPECT_TRUE(IsSolved());
}

TEST_F(LetterRowGames, AnyRowOfLetterBoxesTakesAnyOpenAnswer) {
  Play("LETTER BOXES",
       LetterBoxesData{kTexts, {{{"U", "G", "X", "Z"}}, {{"O", "P", "X", "Z"}}}, {"GO", "UP"}});
  player_.Spell(row(0), "UP");
  EXPECT_TRUE(field(0).locked());
  // UP is already taken by the first row, and GP can be spelled from the letters but is no answer.
  for (const char* wrong : {"UP", "GP"}) {
    player_.Spell(row(1), wrong);
    EXPECT_FALSE(field(2).locked()) << wrong;
  }
  player_.Spell(row(1), "GO");
  EXPECT_TRUE(IsSolved());
}

TEST_F(LetterRowGames, AMissingLetterWordIsTickedOnlyWhileRight) {
  Play("MISSING LETTER",
       MissingLetterLevelData{kTexts, {{"_A_", "CAT"}, {"D_G", "DOG"}, {"O_", "OX"}}});
  EXPECT_EQ(driver_.Get("Set2").children().size(), 2u);
  const auto is_ticked = [&] {
    driver_.Wait(0.5f);
    return driver_.Get("CheckIcon").IsVisible();
  };
  player_.Spell(row(0), "CAT");
  EXPECT_TRUE(is_ticked());
  // HAT fits the given letter but is not the stored word, so the tick has to go again.
  player_.Spell(row(0), "HAT");
  EXPECT_FALSE(is_ticked());
  player_.Spell(row(1), "DOG");
  player_.Spell(row(2), "OX");
  EXPECT_FALSE(IsSolved());
  // The focus has come round to the first box, where c turns HAT back into CAT.
  driver_.Type("c");
  EXPECT_TRUE(IsSolved());
}

}  // namespace
}  // namespace nook::words
