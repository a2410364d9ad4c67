/*
 * Solves four word puzzles by typing into rows of letter fields. Three of them show all their rows
 * at once: their answers are gathered from the level and typed row by row. The fourth asks one
 * question after another, and the bot finds a fitting word by itself.
 */
#include "core/words/letters.h"
#include "games/words/diamond_words/level.h"
#include "games/words/letter_boxes/level.h"
#include "games/words/missing_letter/level.h"
#include "games/words/word_plus_words/level.h"
#include "playtest/bot.h"
#include "playtest/bots/words/plain_player.h"

namespace nook::playtest {

// The plain word puzzles in which rows of one-letter fields are filled.
namespace {

using namespace words;

// Answer number n goes into row number n, so the answers must be in the order in which the rows
// are found.
void FillRows(Driver& driver, const Texts& answers) {
  PlainPlayer player(driver);
  player.Begin();
  for (int row = 0; row < Count(answers); ++row) {
    // With five answers the checkpoint comes before the third, and with one before that one.
    if (row == Count(answers) / 2) driver.Checkpoint("play");
    player.Spell(*player.rows()[row], answers[row]);
  }
  player.AwaitWin();
}

void SolveLetterBoxes(Driver& driver) {
  FillRows(driver, PlainPlayer(driver).level<LetterBoxesData>().answers);
}

void SolveDiamondWords(Driver& driver) {
  Texts answers;
  // The player is a temporary, but the level belongs to the puzzle on screen and outlives it.
  for (const auto& row : PlainPlayer(driver).level<DiamondWordsData>().Questions) {
    answers.push_back(row.Word());
  }
  FillRows(driver, answers);
}

void SolveMissingLetter(Driver& driver) {
  Texts answers;
  for (const auto& word : PlainPlayer(driver).level<MissingLetterLevelData>().questions) {
    answers.push_back(word.answer);
  }
  FillRows(driver, answers);
}

void SolveWordPlusWords(Driver& driver) {
  PlainPlayer player(driver);
  player.PassInstruction();
  const auto& questions = player.level<WordPlusWordsData>().questions;
  for (int question = 0; question < Count(questions); ++question) {
    // Waits for this very question, as the one before may still be on screen after its word was
    // typed.
    player.AwaitQuestion(question);
    driver.Checkpoint("play");
    const std::string pattern = questions[question].Pattern();
    // Takes the first common word that fits the gaps, so the puzzle has to accept it even if the
    // level's author had another in mind.
    player.Spell(*player.rows().front(),
                 player.CommonWord([&](auto& word) { return FitsGaps(word, pattern); }));
  }
  player.AwaitWin();
}

const Bot kBots[] = {Bot({.name = "WORD PLUS WORDS", .solve = SolveWordPlusWords}),
                     Bot({.name = "LETTER BOXES", .solve = SolveLetterBoxes}),
                     Bot({.name = "DIAMOND WORDS", .solve = SolveDiamondWords}),
                     Bot({.name = "MISSING LETTER", .solve = SolveMissingLetter})};

}  // namespace
}  // namespace nook::playtest
