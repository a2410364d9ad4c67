/*
 * Plays five word puzzles by reading the open level's own data and turning its answers into
 * traces, drags or taps on the Driver. Each solver works between PlainPlayer's Begin and AwaitWin.
 * The "play" checkpoint may stand inside their loops, because only the first call for a moment
 * costs time. The array at the end ties the solvers to the names of their games.
 */
#include "games/words/clues/level.h"
#include "games/words/letter_swap/level.h"
#include "games/words/squid_shapes/level.h"
#include "games/words/syllable_words/level.h"
#include "games/words/word_trail/level.h"
#include "playtest/bot.h"
#include "playtest/bots/words/plain_player.h"

namespace nook::playtest {

// The plain word puzzles that are traced, tapped or dragged.
namespace {

using namespace words;

void TraceAll(Driver& driver, const Texts& answers, const Texts& boxes) {
  PlainPlayer player(driver);
  player.Begin();
  for (const std::string& answer : answers) {
    player.Trace(answer, boxes);
    driver.Checkpoint("play");
  }
  player.AwaitWin();
}

void SolveSyllableWords(Driver& driver) {
  const auto& level = PlainPlayer(driver).level<SyllableWordsData>();
  TraceAll(driver, level.answers, level.questions);
}

void SolveWordTrail(Driver& driver) {
  const auto& level = PlainPlayer(driver).level<WordTrailData>();
  TraceAll(driver, level.answerData, level.questionData);
}

void SolveSquidShapes(Driver& driver) {
  PlainPlayer player(driver);
  player.Begin();
  const auto& pieces = player.level<SquidLevelData>().question.dragShapes;
  for (int piece = 0; piece < Count(pieces); ++piece) {
    driver.Drag(fmt::format("Piece_{}", piece),
                fmt::format("newDropSlot_{}", pieces[piece].CorrectDropSlotIndex));
    driver.Checkpoint("play");
  }
  player.AwaitWin();
}

void SolveClues(Driver& driver) {
  PlainPlayer player(driver);
  player.Begin();
  const auto& level = player.level<CluesData>();
  // Tile and letter share an index: the children of AnswerBG must stand in the order of
  // answerData.
  const std::vector<Node*> tiles = driver.Get("AnswerBG").children();
  Texts unused = level.answerData;
  for (const std::string& answer : level.answers) {
    for (const char letter : answer) {
      const int tile = IndexOf(unused, std::string(1, letter));
      // Blanking the entry instead of erasing it keeps the later indices in step with the tiles.
      // With A, B, A on the tiles, the word ABA taps 0, 1 and then 2.
      unused[tile].clear();
      driver.TapWhenReady(tiles[tile]);
    }
    driver.Checkpoint("play");
  }
  player.AwaitWin();
}

void SolveLetterSwap(Driver& driver) {
  PlainPlayer player(driver);
  player.Begin();
  driver.Checkpoint("play");
  const auto& level = player.level<LetterSwapLevelData>();
  const auto seat = [&](int position) {
    return driver.Get(fmt::format("Seat_{}", position)).WorldPosition();
  };
  // The bot follows the swaps in this copy and does not read the seats back from the screen.
  std::string text = level.Question;
  for (int place = 0; place < Count(text); ++place) {
    if (text[place] == level.answer[place]) continue;
    // Everything left of place is already right, so the search starts to its right. It passes over
    // letters that sit where they belong, since moving one would spoil a finished seat. From BCA
    // to ABC, the first drag brings A from 2 to 0 and gives ACB, the second brings B from 2 to 1.
    // Question and answer must hold the same letters, or the search finds no end.
    int from = place + 1;
    while (text[from] != level.answer[place] || text[from] == level.answer[from]) ++from;
    driver.Drag(seat(from), seat(place));
    // The next drag reads the seats' positions afresh, so the letters must have come to rest by
    // then.
    driver.Settle();
    std::swap(text[from], text[place]);
  }
  player.AwaitWin();
}

const Bot kBots[] = {Bot({.name = "SYLLABLE WORDS", .solve = SolveSyllableWords}),
                     Bot({.name = "WORD TRAIL", .solve = SolveWordTrail}),
                     Bot({.name = "SQUID SHAPES", .solve = SolveSquidShapes}),
                     Bot({.name = "CLUES", .solve = SolveClues}),
                     Bot({.name = "LETTER SWAP", .solve = SolveLetterSwap})};

}  // namespace
}  // namespace nook::playtest
