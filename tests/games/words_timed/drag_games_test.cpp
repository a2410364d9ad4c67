/*
 * Plays the games in which letters or little words are dragged into slots, and checks placing,
 * hints and judging. Each test begins a level, takes the solution from that level's hint data,
 * spoils or swaps part of it, places it and waits for the win or loss. Some games are judged when
 * their button is pressed, others as soon as the last tile lies in place, so only some tests call
 * Submit before AwaitEnd. Hint() gives 1 for a hint that was charged and 0 for one that was not.
 */
#include "games/words_timed/anagram_grid/level.h"
#include "games/words_timed/crosswords/level.h"
#include "games/words_timed/name_the_child/level.h"
#include "games/words_timed/rhyme_time/level.h"
#include "games/words_timed/rows_and_columns/level.h"
#include "games/words_timed/timed_test.h"
#include "games/words_timed/word_flow/level.h"
#include "games/words_timed/words_in_words/level.h"

namespace nook::words_timed {
namespace {

class DragGames : public TimedTest {
 protected:
  /// The open level's solution, slot by slot.
  template <class Data>
  Texts Solution() {
    return player.Level<Data>().hints.All();
  }
  // Counts the tiles of the palette together with those lying in slots.
  int TileCount() { return Count(driver.FindAll<DragItemController>()); }
};

TEST_F(DragGames, ThePaletteNeverRunsOutAndStrayLettersAreDiscarded) {
  Begin("ROWS AND COLUMNS");
  player.Place("A", 0);
  player.Place("A", 1);
  player.Place("B", 0);
  driver.Drag("Letter C", Vec2{540, 110});
  // Slot 0 was taken when B arrived, so A stays. The 28 tiles are 26 in the palette and the two
  // placed; B and the stray C left none behind.
  EXPECT_EQ(Slot(0).data(), "A");
  EXPECT_EQ(TileCount(), 28);
  driver.Drag(Slot(0).tile(), Slot(2));
  Lift(1);
  EXPECT_EQ(Slot(0).data() + Slot(1).data() + "-" + Slot(2).data(), "-A");
  EXPECT_EQ(TileCount(), 27);
}

TEST_F(DragGames, ARowWhoseLetterWasLiftedOrReplacedIsNoLongerRight) {
  // First the slot stays empty, then it gets a wrong letter. Both must lose, although the row was
  // right a moment before.
  for (const bool replaced : {false, true}) {
    Begin("ROWS AND COLUMNS");
    EXPECT_FALSE(driver.CanTap("SubmitButton"));
    player.PlaceAll(Solution<RowsAndColomnsData>());
    Lift(0);
    if (replaced) player.Place("Q", 0);
    player.Submit();
    EXPECT_FALSE(player.AwaitEnd());
  }
}

TEST_F(DragGames, ASlotIsNotHintedTwiceRunning) {
  for (const char* game : {"ROWS AND COLUMNS", "WORDS IN WORDS", "ANAGRAM GRID", "CROSSWORDS"}) {
    SCOPED_TRACE(game);
    Begin(game);
    EXPECT_EQ(driver.TextOf("HintButton"), "Hint · 1");
    EXPECT_EQ(Hint(), 1);
    EXPECT_EQ(driver.TextOf("HintButton"), "Hint");
    // The same slot again is free and shows no price. Touching another slot makes the next hint
    // cost 1 again.
    EXPECT_EQ(Hint(), 0);
    EXPECT_NE(Slot(0).hint(), "");
    driver.TapWhenReady(Slot(2));
    EXPECT_EQ(driver.TextOf("HintButton"), "Hint · 1");
    EXPECT_EQ(Hint(), 1);
    EXPECT_NE(Slot(2).hint(), "");
    // The hint went to the touched slot and not to the next one in line, and it only shows the
    // letter: the slot itself stays empty.
    EXPECT_EQ(Slot(1).hint() + Slot(2).data(), "");
  }
}

TEST_F(DragGames, RhymeTimeHintsAWholeRowAndOneWrongLetterLoses) {
  Begin("RHYME TIME");
  const auto [level, hints] = player.Level<RymeTimeData>();
  const std::vector<int> row = level.Grid().SlotsOfRow(1);
  driver.Tap(Slot(row.back()));
  // Adding the two results checks that both presses were charged, whichever call runs first.
  EXPECT_EQ(Hint() + Hint(), 2);
  for (int i = 0; i < Count(row); ++i) EXPECT_EQ(Slot(row[i]).hint(), hints.OptionAt(1, i));
  EXPECT_EQ(Slot(0).hint(), "");

  Texts letters = hints.All();
  letters.front() = "Q";
  player.PlaceAll(letters);
  EXPECT_FALSE(player.AwaitEnd());
}

TEST_F(DragGames, WordFlowHintsOnlyATouchedSlotAndANonWordLoses) {
  Begin("WORD FLOW");
  Texts letters = Solution<WordFlowData>();
  // Nothing has been touched yet, so there is no slot to hint and no charge.
  EXPECT_EQ(Hint(), 0);
  driver.Tap(Slot(3));
  EXPECT_EQ(Hint() + Hint(), 2);
  EXPECT_EQ(Slot(3).hint(), letters[3]);

  letters.back() = "Q";
  player.PlaceAll(letters);
  EXPECT_FALSE(player.AwaitEnd());
}

TEST_F(DragGames, NameTheChildHintsTheQuestionInPlayAndRefusesAnotherChildsName) {
  Begin("NAME THE CHILD");
  const HintLevelData hints = player.Level<MarriedWithChildernData>().hints;
  player.PlaceAll(hints.OptionsAt(0));
  // Once the first name is complete its tiles are locked. The next question reuses slots 0 to 3,
  // with the hints of row 1.
  EXPECT_FALSE(driver.CanTap(Slot(0).tile()));
  player.AwaitQuestion(1);
  EXPECT_EQ(Hint(), 1);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Slot(slot).hint(), hints.OptionAt(1, slot));
  player.PlaceAll({"S", "U", "Z", "Y"});
  EXPECT_FALSE(player.AwaitEnd());
}

TEST_F(DragGames, WordsInWordsForgivesOneSwapOfFiveRowsButNotOfFour) {
  for (const auto& [level, wins] : {std::pair{0, false}, {10, true}}) {
    Begin("WORDS IN WORDS", level);
    Texts words = Solution<WordsinWordsData>();
    // Each little word fits only its own row, so a swap spoils two rows. Two right rows of four
    // lose, three of five win.
    std::swap(words[0], words[1]);
    player.PlaceAll(words);
    EXPECT_EQ(player.AwaitEnd(), wins);
  }
}

TEST_F(DragGames, ALittleWordThatComesBackGoesToTheEndOfThePool) {
  Begin("WORDS IN WORDS");
  const std::string first = player.Level<WordsinWordsData>().data.littleWords.front();
  player.Place(first, 0);
  Lift(0);
  // The word has to finish its way back before the pool's text is read.
  driver.Settle();
  EXPECT_TRUE(driver.TextOf("LittleWords").ends_with(first));
}

TEST_F(DragGames, AnagramGridIsSubmittedOnlyWhileFullAndASwapLoses) {
  Begin("ANAGRAM GRID");
  Texts letters = Solution<AnagramGridData>();
  // All letters of the solution are there but two have changed places, so the grid is full and can
  // be submitted, yet is wrong.
  std::swap(letters[0], letters[1]);
  player.PlaceAll(letters);
  EXPECT_TRUE(driver.CanTap("SubmitButton"));
  Lift(0);
  EXPECT_FALSE(driver.CanTap("SubmitButton"));
  player.Place(letters[0], 0);
  player.Submit();
  EXPECT_FALSE(player.AwaitEnd());
}

TEST_F(DragGames, CrosswordsJudgesOnlyItsDiagonals) {
  // Swapping slots 1 and 2 leaves the diagonals as they were; swapping 1 with 0 changes one.
  for (const auto& [swapped_with, wins] : {std::pair{2, true}, {0, false}}) {
    Begin("CROSSWORDS");
    Texts letters = Solution<XWordsData>();
    std::swap(letters[1], letters[swapped_with]);
    player.PlaceAll(letters);
    player.Submit();
    EXPECT_EQ(player.AwaitEnd(), wins);
  }
}

}  // namespace
}  // namespace nook::words_timed
