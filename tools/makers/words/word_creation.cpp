/*
 * Makes 27 word-chain levels by going three times through nine chain rules. For each level the
 * texts, chain length, time and extra limit are settled first, and then words are dealt as
 * possible starting words until one passes. The test builds the game's chain from the
 * half-finished level, so the rule and the limits must be in place before the first word is tried.
 * The levels are kept by round, then by rule, and written together at the end.
 */
#include "core/words/game_logics.h"
#include "games/words/word_creation/rules.h"
#include "makers/words/plain_levels.h"
#include "solvers/word_solvers.h"

namespace nook::makers {
namespace {

using words::WordCreationData;
using words::WordCreationLogics;

// Every rule is met three times: plain, with a fixed length, and with a single vowel.
constexpr int kRounds = 3;
// Counts the starting word too, so the player adds four words in the first round.
constexpr int kShortestChain = 5;
constexpr float kSecondsPerWord = 30;
// At least this many familiar words must be able to follow the starting word.
constexpr int kFewestFirstLinks = 8;

struct Rule {
  WordCreationLogics logic;
  std::string_view text;
  std::string_view example;
};

// From the easiest to the hardest.
constexpr Rule kRules[] = {
    {WordCreationLogics::LastLetterTOFirstLetter,
     "begins with the last letter of the word before it", "CAT, TIGER, RABBIT"},
    {WordCreationLogics::FirstLetterTOLastLetter,
     "ends with the first letter of the word before it", "TREE, CAT, MUSIC"},
    {WordCreationLogics::MiddleLetterTOFirstLetter,
     "begins with the middle letter of the word before it (of two middle letters, the second)",
     "LEMON, MILK, LAKE"},
    {WordCreationLogics::StartwithSbutnothavePreWordlastletter,
     "begins with S and does not hold the last letter of the word before it", "STONE, SALT, SHOP"},
    {WordCreationLogics::LastTwoLetterTOFirstTwoLetter,
     "begins with the last two letters of the word before it", "STONE, NEVER, ERROR"},
    {WordCreationLogics::SecAndThirletterTOFirstTwoLetter,
     "begins with the second and third letters of the word before it", "STAR, TABLE, ABOUT"},
    {WordCreationLogics::FirstLetterTOMiddleLetter,
     "has the first letter of the word before it in its middle (of two middle letters, the second)",
     "TREE, WATER, TOWEL"},
    {WordCreationLogics::TwoLetterTOTwoLetter,
     "uses exactly two of the letters of the word before it (a letter found twice there counts "
     "twice)",
     "CAT, CAR, RAIN"},
    {WordCreationLogics::ThreeLettersFromPreWordNotHavingOtherLetters,
     "uses exactly three of the letters of the word before it (a letter found twice there counts "
     "twice)",
     "LAMP, MAP, CAMP"}};

WordCreationData Describe(const Rule& rule, int round, Random& random) {
  WordCreationData level;
  level.wordCreationLogics = rule.logic;
  // The rounds make chains of 5, 6 and 7 words. As the starting word is given, 4, 5 and 6 are left
  // to add, with 120, 150 and 180 seconds for them.
  level.CreateWords = kShortestChain + round;
  level.maxTime = kSecondsPerWord * static_cast<float>(level.CreateWords - 1);
  std::string limit;
  if (round == 1) {
    level.isFixedLengthWord = true;
    // Range leaves out its upper bound, so the length is 4 or 5.
    level.fixedLegthWordSize = random.Range(4, 6);
    limit = fmt::format(" Use words of {} letters.", level.fixedLegthWordSize);
  } else if (round == 2) {
    level.canContainWords = true;
    level.currentVowelWord = random.Pick(Texts{"A", "E", "O"});
    limit = fmt::format(" Use no vowel but {}.", level.currentVowelWord);
  }
  level.helpMessage = fmt::format("Each word {}.{}", rule.text, limit);
  level.instructionMessage = fmt::format(
      "Add {} real words to the chain. Each word {}, as in {}.{}\n\n"
      "No names and no repeats. The clock only hurries you. If you get stuck, start over with the "
      "round arrow.",
      level.CreateWords - 1, rule.text, rule.example, limit);
  return level;
}

// The starting word must itself obey the S rule and the vowel limit where the level has them. Then
// it needs enough familiar followers, and last a solver must complete the whole chain, so a word
// with good first steps but a dead end later is turned down.
bool IsGoodStart(const WordCreationData& level, WordDealer& dealer) {
  const bool wants_s =
      level.wordCreationLogics == WordCreationLogics::StartwithSbutnothavePreWordlastletter;
  if (wants_s && !level.QuestionWord.starts_with('S')) return false;
  if (level.canContainWords &&
      !GameLogics::CheckVowelExceptOneVowel(level.QuestionWord, level.currentVowelWord)) {
    return false;
  }
  const words::WordChain chain(level, dealer.stock().lexicon());
  const auto follows = [&](const std::string& word) { return chain.Accepts(word); };
  return dealer.CountCommon(kFamiliar, follows) >= kFewestFirstLinks &&
         solvers::CompleteChain(chain, dealer.stock().Posable(3, 8, kFamiliar));
}

void Make(Workshop& shop) {
  constexpr int kStartLength = 5;
  WordDealer dealer(shop);
  std::vector<WordCreationData> levels;
  for (int round = 0; round < kRounds; ++round) {
    for (const Rule& rule : kRules) {
      WordCreationData level = Describe(rule, round, shop.random());
      // The test writes each tried word into the level before judging it. Deal stops at the word
      // that passes, so that word is still in the level afterwards and the returned one is not
      // needed.
      dealer.Deal(kStartLength, kEveryday, [&](const std::string& word) {
        level.QuestionWord = word;
        return IsGoodStart(level, dealer);
      });
      levels.push_back(level);
    }
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("word_creation", Make);

}  // namespace
}  // namespace nook::makers
