/*
 * Plays small hand-made levels of the word games that are worked by dragging and tapping, and
 * checks what the screen shows and when the level counts as solved. The fixture opens a level, its
 * player traces words over boxes, and its driver performs raw drags, taps and waits. SquidShapes
 * and Clues add their own steps on top. The rule for laying a shape on the board is tested
 * directly, without a scene.
 */
#include "core/words/letters.h"
#include "games/words/clues/level.h"
#include "games/words/letter_swap/level.h"
#include "games/words/plain/fixture.h"
#include "games/words/plain/trace_ring.h"
#include "games/words/plain/trace_rules.h"
#include "games/words/squid_shapes/rules.h"
#include "games/words/syllable_words/level.h"
#include "games/words/word_trail/level.h"

namespace nook::words {
namespace {

using TouchGames = PlainGame;
using enum SquidSlotShapeType;

TEST_F(TouchGames, SyllablesCountInOrderAndEachAnswerOnce) {
  const Texts boxes = {"RAB", "GER", "BIT", "TI"};
  Play("SYLLABLE WORDS", SyllableWordsData{kTexts, boxes, {"RABBIT", "TIGER"}});
  // GERTI uses the right boxes in the wrong order. RABBIT comes twice: if the repeat counted, the
  // two answers wanted would be reached without TIGER.
  for (const char* word : {"GERTI", "RABBIT", "RABBIT"}) player_.Trace(word, boxes);
  EXPECT_FALSE(IsSolved());
  driver_.Wait(0.5f);
  EXPECT_EQ(driver_.TextOf("AnswerBG"), "RABBIT");
  player_.Trace("TIGER", boxes);
  EXPECT_TRUE(IsSolved());
}

TEST_F(TouchGames, AnyTwoBoxesOfTheFullestRingJoinDirectly) {
  // There are twelve letters to cut from, so substr would quietly stop at twelve boxes if the
  // limit rose above that.
  const Texts boxes = LettersOf(std::string("ABCDEFGHIJKL").substr(0, kMostRingBoxes));
  Play("WORD TRAIL", WordTrailData{kTexts, boxes, {"BAD"}});
  // Each pair starts at the first box. If the straight way to the other box touched a third one,
  // its letter would show up in the trace.
  for (int other = 1; other < Count(boxes); ++other) {
    player_.Trace("A" + boxes[other], boxes);
    EXPECT_EQ(driver_.Get<Label>("Trace").text(), "A" + boxes[other]);
  }
}

TEST_F(TouchGames, ATrailUsesABoxOnceAndFillsSlotsAsFound) {
  const Texts boxes = LettersOf("CATS");
  // CAT is listed twice, so three words must be traced and CAT has to be found two times.
  Play("WORD TRAIL", WordTrailData{kTexts, boxes, {"CAT", "ACT", "CAT"}});
  const auto at = [&](int box) { return driver_.Get<TraceRing>().boxes()[box]->WorldPosition(); };
  // The path runs A, C, back over A, then T. The second visit to A adds nothing, so it reads ACT.
  // TAC is no answer, and the next CAT lands in the second slot although the level lists CAT
  // first.
  driver_.Drag({at(1), at(0), at(1), at(2)});
  for (const char* word : {"TAC", "CAT"}) player_.Trace(word, boxes);
  EXPECT_EQ(driver_.TextOf("AnswerBG"), "ACT CAT");
  EXPECT_FALSE(IsSolved());
  player_.Trace("CAT", boxes);
  EXPECT_TRUE(IsSolved());
}

TEST(SquidRules, AShapeMustLieWhollyOnTheBoard) {
  // Cells are numbered row by row, four to a row. Cell 5 is the second of the second row, so a
  // horizontal triple there covers 5, 6 and 7. The comparison fixes the order of the result too.
  EXPECT_EQ(CellsUnder(Triple_Box_Hor, 5, 4), (std::vector{6, 7, 5}));
  EXPECT_EQ(CellsUnder(LShape_Box_Left, 5, 4), (std::vector{2, 5, 6}));
  // A shape must not wrap round an edge. The first one needs the cell to the right of its anchor,
  // but after 7 comes 8, which begins the next row. Cell 16 is one past the last.
  const std::pair<SquidSlotShapeType, int> off_the_board[] = {
      {LShape_Box_Left, 7},     {Seven_Shape, 8},      {Triple_Box_Hor, 14},
      {Triple_Box_Vertical, 7}, {LShape_Box_Right, 0}, {Single_Box, 16}};
  for (const auto& [shape, anchor] : off_the_board)
    EXPECT_TRUE(CellsUnder(shape, anchor, 4).empty());
}

class SquidShapes : public PlainGame {
 protected:
  SquidShapes() {
    // The empty cells are 0, 1 and 7. Piece_0 brings C and A to complete CARD, and Piece_1 brings
    // H to complete WISH.
    const StringTable table = StringTable::FromLetters({"  RD", "WIS ", "LAMP", "FISH"});
    Open("SQUID SHAPES",
         SquidLevelData{kTexts,
                        {table,
                         SquidSizeType::FOUR_BY_FOUR,
                         {{Double_Box_Horizontal, {"C", "A"}, 0}, {Single_Box, {"H"}, 7}}}});
    driver_.TapWhenReady("Start");
    driver_.Wait(1);
  }

  static std::string Cell(int index) { return fmt::format("newDropSlot_{}", index); }
  void Move(const char* piece, Vec2 to) {
    driver_.Drag(piece, to);
    driver_.Settle();
  }
  void Move(const char* piece, int cell) { Move(piece, driver_.Get(Cell(cell)).WorldPosition()); }
  bool LiesIn(const char* piece, const std::string& place) {
    return driver_.Get(place).WorldRect().Contains(driver_.Get(piece).WorldPosition());
  }
};

TEST_F(SquidShapes, APieceHoldsItsCellsUntilItLeaves) {
  // The single piece is put on cell 1 on purpose, where it blocks the double piece that needs
  // cells 0 and 1.
  Move("Piece_1", 1);
  EXPECT_TRUE(LiesIn("Piece_1", Cell(1)));
  Move("Piece_0", 0);
  EXPECT_TRUE(LiesIn("Piece_0", "Tray"));
  // Cell 2 already holds the R of the board. A refused piece goes back to where it lay, not to the
  // tray.
  Move("Piece_1", 2);
  EXPECT_TRUE(LiesIn("Piece_1", Cell(1)));
  // A drop away from the board sends the piece to the tray and frees cell 1 for the double piece.
  Move("Piece_1", driver_.Get("HelpText").WorldPosition());
  EXPECT_TRUE(LiesIn("Piece_1", "Tray"));

  Move("Piece_0", 0);
  EXPECT_EQ(driver_.TextOf(Cell(1)), "A");
  EXPECT_FALSE(IsSolved());
  Move("Piece_1", 7);
  player_.AwaitWin();
}

TEST_F(SquidShapes, ResetBringsBackEveryPiece) {
  Move("Piece_0", 0);
  driver_.Tap("Reset");
  EXPECT_EQ(driver_.TextOf(Cell(0)), "");
  // Were the first piece still counted after the reset, this move would solve the level.
  Move("Piece_1", 7);
  EXPECT_FALSE(IsSolved());
  EXPECT_TRUE(LiesIn("Piece_0", "Tray"));
}

class Clues : public PlainGame {
 protected:
  void Tap(std::initializer_list<int> tiles) {
    for (const int tile : tiles) driver_.Tap(driver_.Get("AnswerBG").children()[tile]);
  }
};

TEST_F(Clues, ASelectionNeedsEachLetterAsOftenAsTheAnswer) {
  Play("CLUES", CluesData{kTexts, {"Drink", "Spinner"}, {"TEA", "TOP"}, LettersOf("TTAEOP")});
  // The tiles are T, T, A and E, one T too many for TEA.
  Tap({0, 1, 2, 3});
  driver_.Wait(1);
  EXPECT_FALSE(driver_.Sees("TEA"));
  // Letting the spare T go solves the clue. That T, and an O tapped meanwhile, stay in play.
  Tap({1, 4});
  driver_.Until("TEA", 1);
  // Tile 0 went into TEA, so tapping it again must add nothing. A second T would spoil TOP, which
  // comes from tiles 1, 4 and 5.
  Tap({0, 1, 4, 5});
  player_.AwaitWin();
}

TEST_F(Clues, OneSelectionSolvesEveryAnswerItSpellsAndWinsAtTheTap) {
  Play("CLUES", CluesData{kTexts, {"Drink", "Dine"}, {"TEA", "EAT"}, LettersOf("TEAEAT")});
  // The three tiles T, E and A spell both answers, so the level is won with three tiles unused.
  Tap({0, 1, 2});
  // Before the letters have reached their rows.
  EXPECT_EQ(driver_.store().GetInt("CLUES0"), 1);
  player_.AwaitWin();
}

TEST_F(TouchGames, LettersSwapOnlyWithEachOtherAndUntilSolved) {
  Play("LETTER SWAP", LetterSwapLevelData{kTexts, "DOT HAY", "HOT DAY"});
  const auto swap = [&](const char* from, const char* to) {
    driver_.Drag(driver_.Get(from).WorldPosition(), driver_.Get(to).WorldPosition());
    driver_.Wait(0.35f);
    return driver_.TextOf("CreatedSentence");
  };
  // A letter dropped on the sentence, but on no other letter, changes nothing.
  EXPECT_EQ(swap("Seat_0", "Sentence"), "DOT HAY");
  EXPECT_EQ(swap("Seat_0", "Seat_1"), "ODT HAY");
  driver_.Tap("Reset");
  // The seats count the blank as well: D sits at 0 and H at 4. The result also shows that Reset
  // undid the swap before.
  EXPECT_EQ(swap("Seat_0", "Seat_4"), "HOT DAY");
  // Swapping again would bring back DOT HAY if the letters could still move.
  EXPECT_EQ(swap("Seat_0", "Seat_4"), "HOT DAY");
  player_.AwaitWin();
}

}  // namespace
}  // namespace nook::words
