/*
 * Solves the word puzzles that take typed answers. Where the level data holds the answer it is
 * typed as it stands; elsewhere the bot searches the common words with the game's own rule, such
 * as FollowsPattern or Answers, so that what it types should be accepted. Each solver passes the
 * instruction first and ends in AwaitWin, which needs every earlier entry to have counted.
 */
#include "core/words/metaphone.h"
#include "games/words/letter_shuffle/level.h"
#include "games/words/poetry/level.h"
#include "games/words/sentence_maker/level.h"
#include "games/words/speed_word/rules.h"
#include "games/words/three_letters/level.h"
#include "games/words/word_rhyme/level.h"
#include "games/words/working_it_out/level.h"
#include "playtest/bot.h"
#include "playtest/bots/words/plain_player.h"
#include "solvers/word_solvers.h"

namespace nook::playtest {

// The plain word puzzles in which whole words are typed.
namespace {

using namespace words;

// In the two games that only the clock ends, the bot finds this many words for each question.
constexpr int kWordsToFind = 4;

// An accepted word locks its field, so a field still open after the entry means a refusal. Failing
// here names the word, where a later wait for the win could only run out of time.
void EnterAccepted(Driver& driver, const AnswerField& field, const std::string& word) {
  PlainPlayer(driver).Enter(field, word);
  if (!field.locked()) driver.Fail(word + " was refused");
}

void SolveSentenceMaker(Driver& driver) {
  PlainPlayer player(driver);
  player.Begin();
  const Texts& patterns = player.level<SentenceMakerData>().patternDatas;
  for (int row = 0; row < Count(patterns); ++row) {
    // Taken before the third row is filled, so the picture shows two finished rows and the rest
    // still open.
    if (row == 2) driver.Checkpoint("play");
    player.Enter(*player.fields()[row], player.CommonWord([&](auto& word) {
      return FollowsPattern(word, patterns[row]);
    }));
  }
  player.AwaitWin();
}

void SolveWordRhyme(Driver& driver) {
  PlainPlayer player(driver);
  player.PassInstruction();
  const Texts& given = player.level<WordRymeData>().words;
  for (int question = 0; question < Count(given); ++question) {
    player.AwaitQuestion(question);
    const std::string& word = given[question];
    // The cheap tests come first: the word itself is no answer, and the last letters must agree
    // before the sounds are compared.
    const auto rhymes = [&](const std::string& other) {
      return other != word && other.back() == word.back() && Metaphone::Rhymes(word, other);
    };
    for (const std::string& rhyme : player.CommonWords(kWordsToFind, rhymes)) {
      // The fields are asked for again before each word, and the last of them is taken as the one
      // to fill.
      EnterAccepted(driver, *player.fields().back(), rhyme);
    }
    driver.Checkpoint("play");
  }
  player.AwaitWin();
}

void SolveWordCreation(Driver& driver) {
  constexpr int kStock = 6000;
  PlainPlayer player(driver);
  player.Begin();
  // The filter lets every word through, so the chain is sought among the first kStock common words
  // and not in the whole lexicon.
  const auto chain =
      solvers::CompleteChain(WordChain(player.level<WordCreationData>(), player.lexicon()),
                             player.CommonWords(kStock, [](auto&) { return true; }));
  // Fail throws, so the chain is there for all the lines below.
  if (!chain) driver.Fail("no chain can be built");
  for (const std::string& word : chain->added()) {
    // The picture is taken just before the last word, while the level is still in play.
    if (word == chain->added().back()) driver.Checkpoint("play");
    player.Enter(word);
  }
  player.AwaitWin();
}

void SolveSpeedWord(Driver& driver) {
  PlainPlayer player(driver);
  player.PassInstruction();
  const auto& requests = player.level<SpeedWordData>().QuestionsData;
  for (int question = 0; question < Count(requests); ++question) {
    player.AwaitQuestion(question);
    driver.Checkpoint("play");
    player.Enter(player.CommonWord(
        [&](auto& word) { return Answers(word, requests[question], player.lexicon()); }));
  }
  player.AwaitWin();
}

void AnswerOnce(Driver& driver, const std::string& answer) {
  PlainPlayer player(driver);
  player.Begin();
  driver.Checkpoint("play");
  player.Enter(answer);
  player.AwaitWin();
}

void SolveWorkingItOut(Driver& driver) {
  // Several answers may be stored; the first is enough.
  AnswerOnce(driver, PlainPlayer(driver).level<WorkingItOutData>().answer.front());
}

void SolveLetterShuffle(Driver& driver) {
  AnswerOnce(driver, PlainPlayer(driver).level<LetterShuffleData>().answer);
}

void SolvePoetry(Driver& driver) {
  PlainPlayer player(driver);
  const auto& poem = player.level<PoetryData>();
  player.PassInstruction();
  // The example only has to be closed where the poem has one. Waiting for it in any other level
  // would use up the patience and fail.
  if (!poem.ExampleMessage.empty()) {
    driver.Until("Example");
    driver.TapWhenReady("Btn_OK");
  }
  player.AwaitQuestion();
  for (int line = 0; line < Count(poem.answers); ++line) {
    // Before the last line, so that the picture shows all the others filled in. A poem of one line
    // is shown empty.
    if (line + 1 == Count(poem.answers)) driver.Checkpoint("play");
    player.Enter(*player.fields()[line], poem.answers[line]);
  }
  player.AwaitWin();
}

// Even levels are played one set at a time, odd ones with all sets at once.
void SolveThreeLetters(Driver& driver) {
  PlainPlayer player(driver);
  const bool all_sets = StaticDatas::GetGameLevel() % 2 == 1;
  player.PassInstruction();
  driver.TapWhenReady(all_sets ? "AllSetsButton" : "OneSetButton");
  const Texts& sets = player.level<ThreeLettersData>().Question;
  Texts used;
  for (int index = 0; index < Count(sets); ++index) {
    // With all sets at once the question stays 0 throughout; one at a time, it counts up with the
    // set.
    player.AwaitQuestion(all_sets ? 0 : index);
    // A word may hold more than one of the sets, so those already entered are left out for the
    // later ones.
    const auto fits = [&](auto& word) { return HoldsSet(word, sets[index]) && !Has(used, word); };
    for (const std::string& word : player.CommonWords(kWordsToFind, fits)) {
      EnterAccepted(driver, *player.fields(sets[index]).back(), word);
      used.push_back(word);
    }
    if (index == 1) driver.Checkpoint("play");
  }
  player.AwaitWin();
}

// The two bots marked ends_by_itself are those that stop after kWordsToFind words for each
// question and then wait for the end.
const Bot kBots[] = {
    Bot({.name = "SENTENCE MAKER", .solve = SolveSentenceMaker}),
    Bot({.name = "WORD RHYME", .solve = SolveWordRhyme, .ends_by_itself = true}),
    Bot({.name = "WORD CREATION", .solve = SolveWordCreation}),
    Bot({.name = "SPEED WORD", .solve = SolveSpeedWord}),
    Bot({.name = "WORKING IT OUT", .solve = SolveWorkingItOut}),
    Bot({.name = "POETRY", .solve = SolvePoetry}),
    Bot({.name = "THREE LETTERS", .solve = SolveThreeLetters, .ends_by_itself = true}),
    Bot({.name = "LETTER SHUFFLE", .solve = SolveLetterShuffle})};

}  // namespace
}  // namespace nook::playtest
