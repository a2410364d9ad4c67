/*
 * Holds the shipped levels of the word games against the word lists, so that a level short of good
 * answers, or silent about an answer it ought to list, fails here. The fixture parses a game's
 * records into its level type and filters a word list with a rule. The tests then count the words
 * that pass or compare them with the level's own answers. The tests of records by themselves need
 * no fixture: they show that parsing trims blanks and refuses a record once it is damaged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/words/letters.h"
#include "core/words/metaphone.h"
#include "engine/base/strings.h"
#include "games/words/clues/level.h"
#include "games/words/diamond_words/level.h"
#include "games/words/letter_boxes/level.h"
#include "games/words/letter_shuffle/level.h"
#include "games/words/letter_swap/level.h"
#include "games/words/missing_letter/level.h"
#include "games/words/poetry/level.h"
#include "games/words/sentence_maker/level.h"
#include "games/words/speed_word/rules.h"
#include "games/words/squid_shapes/rules.h"
#include "games/words/syllable_words/level.h"
#include "games/words/three_letters/level.h"
#include "games/words/word_plus_words/level.h"
#include "games/words/word_rhyme/level.h"
#include "games/words/word_trail/level.h"
#include "games/words/working_it_out/level.h"
#include "solvers/word_solvers.h"

namespace nook::words {
namespace {

// Proves that the shipped levels are fair. That they can be finished at all is checked on loading.
class PlainLevels : public testing::Test {
 protected:
  using WordTest = std::function<bool(const std::string&)>;

  // The lower bound keeps a test from passing merely because its loop had little or nothing to run
  // over. A file that is too short is reported, but its levels are still returned and tested.
  template <class Level>
  std::vector<Level> All(int at_least) {
    auto levels = Json(Level::kFile.ReadRecords(assets_)).As<std::vector<Level>>();
    EXPECT_GE(Count(levels), at_least);
    return levels;
  }

  // The words of a list that pass, in capitals.
  Texts Select(std::string_view list, const WordTest& test) {
    // A list is read, split and put in capitals on first use and then kept, since some tests
    // filter it once for every question. The key is a view that owns no characters, so the text
    // behind `list` must outlive the fixture.
    Texts& words = capitals_[list];
    if (words.empty()) words = SplitLines(ToUpper(assets_.ReadText(list)));
    Texts passed;
    std::ranges::copy_if(words, std::back_inserter(passed), test);
    return passed;
  }
  Texts Real(const WordTest& test) { return Select(dictionary::kGeneral, test); }
  Texts Common(const WordTest& test) { return Select(dictionary::kCommon, test); }

  // Select keeps the order of the list, so comparing its result with sorted answers also relies on
  // the list being in ascending order. Sorting keeps duplicates: an answer given twice does not
  // match a list that has it once.
  static Texts Sorted(Texts words) {
    std::ranges::sort(words);
    return words;
  }

  Assets assets_;
  // Built from `assets_`, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  Lexicon lexicon_{assets_};
  std::map<std::string_view, Texts> capitals_;
};

TEST_F(PlainLevels, CommonWordsFollowEveryPattern) {
  for (const auto& level : All<SentenceMakerData>(30)) {
    for (const std::string& pattern : level.patternDatas) {
      EXPECT_GE(Count(Common([&](auto& word) { return FollowsPattern(word, pattern); })), 5)
          << pattern;
    }
  }
}

TEST_F(PlainLevels, WordsSpeltLikeAGivenWordAreHeardAsRhymes) {
  for (const auto& level : All<WordRymeData>(20)) {
    for (const std::string& given : level.words) {
      // The ending runs from the first vowel: CAT gives AT, so HAT and FLAT must be heard as its
      // rhymes. Y does not count as a vowel here, and a word with none of the five would make
      // substr throw, because npos lies past its end.
      const std::string ending = given.substr(given.find_first_of("AEIOU"));
      for (const auto& word :
           Common([&](auto& w) { return Count(w) <= 5 && w.ends_with(ending); })) {
        EXPECT_TRUE(Metaphone::Rhymes(given, word)) << given << ' ' << word;
      }
    }
  }
}

TEST_F(PlainLevels, EveryChainCanBeBuiltOfCommonWords) {
  // Filtered once, outside the loop, because the choice does not depend on the level. A chain must
  // be possible with common words of at most six letters.
  const Texts stock = Common([](auto& word) { return Count(word) <= 6; });
  for (const auto& level : All<WordCreationData>(27)) {
    EXPECT_TRUE(solvers::CompleteChain(WordChain(level, lexicon_), stock)) << level.QuestionWord;
  }
}

TEST_F(PlainLevels, CommonWordsAnswerEveryRequest) {
  for (const auto& level : All<SpeedWordData>(30)) {
    for (const auto& q : level.QuestionsData) {
      const Texts answers = Common([&](auto& word) { return Answers(word, q, lexicon_); });
      // An anagram may have a single common answer; other requests need at least three.
      EXPECT_GE(Count(answers), q.isAnagram ? 1 : 3) << q.question;
    }
  }
}

TEST_F(PlainLevels, ACommonWordFillsEveryRowOfBlanks) {
  for (const auto& level : All<WordPlusWordsData>(30)) {
    for (const auto& question : level.questions) {
      const std::string pattern = question.Pattern();
      EXPECT_FALSE(Common([&](auto& word) { return FitsGaps(word, pattern); }).empty()) << pattern;
    }
  }
}

TEST_F(PlainLevels, EveryLetterSetHasWordsOfItsOwn) {
  for (const auto& level : All<ThreeLettersData>(20)) {
    for (const std::string& set : level.Question) {
      // A word passes if it holds the asked set and none of the level's other sets. With CAT and
      // CRT in one level, a word that holds both counts for neither, so each set needs ten words
      // that the others cannot use up.
      const auto holds_only_this = [&](const std::string& word) {
        return std::ranges::all_of(level.Question,
                                   [&](auto& s) { return HoldsSet(word, s) == (s == set); });
      };
      EXPECT_GE(Count(Common(holds_only_this)), 10) << set;
    }
  }
}

TEST_F(PlainLevels, HandWrittenAnswersAreRealWords) {
  // Answers of three games are gathered first, so that one loop at the end can look them up.
  Texts answers;
  for (const auto& level : All<SyllableWordsData>(30)) {
    answers.insert(answers.end(), level.answers.begin(), level.answers.end());
  }
  for (const auto& level : All<DiamondWordsData>(20)) {
    // The help text must have one line for each row of the diamond.
    EXPECT_EQ(Split(level.helpMessage, '\n').size(), level.Questions.size());
    for (const auto& row : level.Questions) answers.push_back(row.Word());
  }
  for (const auto& level : All<LetterSwapLevelData>(30)) {
    for (const std::string& word : SplitWords(level.answer)) answers.push_back(word);
  }
  for (const std::string& word : answers) {
    // Names are accepted too, though they stand in a list of their own.
    EXPECT_TRUE(lexicon_.General().Contains(word) ||
                lexicon_.List(dictionary::kProperNouns).Contains(word))
        << word;
  }
}

TEST_F(PlainLevels, RiddlesDifferAndPoemsCanBeFinished) {
  std::set<std::string> riddles;
  for (const auto& level : All<WorkingItOutData>(30)) {
    // The set spans the levels, and insert reports false for a riddle that an earlier level has
    // already used.
    EXPECT_TRUE(riddles.insert(level.question).second);
  }
  for (const auto& poem : All<PoetryData>(20)) {
    const std::string written = ToUpper(Join(poem.answers, " "));
    if (poem.lettersGiven) {
      // Only the presence of a letter is tested, not how often it is given.
      for (const char letter : poem.questionData[0]) EXPECT_TRUE(Has(written, letter)) << written;
    }
    for (const std::string& word : SplitWords(GameLogics::RemoveSpecialCharacters(written))) {
      EXPECT_TRUE(!poem.answerGiven || Contains(poem.helpMessage, word)) << word;
    }
  }
}

TEST_F(PlainLevels, ATrailListsEveryWordThatCanBeTraced) {
  for (const auto& level : All<WordTrailData>(40)) {
    const std::string letters = Join(level.questionData, "");
    // The shortest listed answer sets the bound: with CAT and TRAIL listed, words of three letters
    // and more must be listed, but a missing two-letter word is no fault. Taking the minimum needs
    // at least one answer, and loading refuses a level without any.
    const int shortest = Count(std::ranges::min(level.answerData, {}, Count<std::string>));
    EXPECT_EQ(Real([&](auto& word) { return Count(word) >= shortest && CanSpell(word, letters); }),
              Sorted(level.answerData));
  }
}

TEST_F(PlainLevels, PiecesFillABoardInOneWay) {
  for (const auto& level : All<SquidLevelData>(30)) {
    // One solution means that a player's sound arrangement cannot differ from the level's own. A
    // count of 0 would fail as well.
    EXPECT_EQ(solvers::CountSolutions(level.question, lexicon_.General()), 1)
        << level.ToJson().Dump();
  }
}

TEST_F(PlainLevels, NoClueIsSolvedOnTheWayToAnother) {
  for (const auto& level : All<CluesData>(30)) {
    // The tiles must hold as many letters as the answers together, so none is left over.
    EXPECT_EQ(Join(level.answers, "").size(), level.answerData.size());
    for (const std::string& answer : level.answers) {
      EXPECT_TRUE(lexicon_.General().Contains(answer)) << answer;
      // Counts the answers whose letters can spell this one. An answer spells itself, so 1 means
      // no other does. TEA beside STEAM would give 2: selecting tiles for STEAM could solve TEA on
      // the way.
      const auto holds_it = [&](auto& other) { return CanSpell(answer, other); };
      EXPECT_EQ(std::ranges::count_if(level.answers, holds_it), 1) << answer;
    }
  }
}

TEST_F(PlainLevels, BoxesHideNoFifthWord) {
  for (const auto& level : All<LetterBoxesData>(30)) {
    EXPECT_EQ(Real([&](auto& word) { return level.CanRead(word); }), Sorted(level.answers));
  }
}

TEST_F(PlainLevels, OneWordFitsEachSetOfGaps) {
  for (const auto& level : All<MissingLetterLevelData>(40)) {
    for (const auto& word : level.questions) {
      // Comparing with a list of one word demands both that the answer fits and that nothing else
      // does. C_T with the answer CAT would fail, as CUT fits too.
      EXPECT_EQ(Real([&](auto& real) { return FitsGaps(real, word.question); }),
                Texts{word.answer});
    }
  }
}

TEST(PlainLevelRecords, BlanksRoundAGappedWordAndItsAnswerAreIgnored) {
  const auto word =
      Json::Parse(R"({"question":" C_T","answer":"CAT "})").As<MissingLetterQuestions>();
  EXPECT_EQ(word.question, "C_T");
  EXPECT_EQ(word.answer, "CAT");
}

TEST_F(PlainLevels, ShadedLettersMakeOneWord) {
  for (const auto& level : All<LetterShuffleData>(40)) {
    const std::string letters = level.ShadedLetters();
    // With equal length, spelling a word from the letters uses up all of them, so an anagram such
    // as GOD beside DOG makes the level fail.
    EXPECT_EQ(
        Real([&](auto& word) { return word.size() == letters.size() && CanSpell(word, letters); }),
        Texts{level.answer});
  }
}

// The first shipped level must load, and must be refused once `sound` in it reads `damaged`.
template <class Level>
void ExpectRefused(std::string_view sound, std::string_view damaged) {
  const std::string record = Level::kFile.ReadRecords(Assets()).front().Dump();
  // Without this check a misspelt `sound` would replace nothing, and the failure would look like a
  // loader that accepts bad data. The texts must be written just as Dump writes them, with no
  // blank after a colon.
  ASSERT_TRUE(Contains(record, sound)) << sound;
  EXPECT_THROW(Json::Parse(ReplaceAll(record, sound, damaged)).As<Level>(), DataError) << damaged;
}

TEST(PlainLevelRecords, ThatCouldNotBeFinishedAreRefused) {
  // Puts an empty list under the key and moves the old value to an unused one: "answers":["OH"]
  // becomes "answers":[],"was":["OH"]. The record stays valid JSON, so it is the level's rules
  // that refuse it and not the parser.
  const auto emptied = [](std::string key) { return fmt::format(R"("{}":[],"was":)", key); };
  ExpectRefused<SentenceMakerData>(R"("patternDatas":)", emptied("patternDatas"));
  // Here the bad word goes in front of the existing ones, which shows that one bad entry is
  // enough.
  ExpectRefused<WordRymeData>(R"("words":[)", R"("words":["Y",)");
  ExpectRefused<WordCreationData>(R"("CreateWords":)", R"("CreateWords":1,"was":)");
  ExpectRefused<SpeedWordData>(R"("speedWordDics":)", R"("speedWordDics":0,"was":)");
  ExpectRefused<SpeedWordData>(R"("checkWordType":)", R"("checkWordType":0,"was":)");
  ExpectRefused<SpeedWordData>(R"("question":)", R"("checkVowel":true,"question":)");
  ExpectRefused<WorkingItOutData>(R"("answer":[)", R"("answer":["lower case",)");
  ExpectRefused<WordPlusWordsData>(R"("")", R"("A")");
  ExpectRefused<PoetryData>(R"("answers":)", emptied("answers"));
  ExpectRefused<ThreeLettersData>(R"("Question":[)", R"("Question":["AAB",)");
  ExpectRefused<SyllableWordsData>(R"("answers":[)", R"("answers":["QUIZ",)");
  ExpectRefused<WordTrailData>(R"("answerData":)", emptied("answerData"));
  ExpectRefused<SquidLevelData>(R"("ShapeType":)", R"("ShapeType":1,"was":)");
  ExpectRefused<SquidLevelData>(R"("CorrectDropSlotIndex":)",
                                R"("CorrectDropSlotIndex":-1,"was":)");
  ExpectRefused<CluesData>(R"("answerData":)", R"("answerData":["Q"],"was":)");
  ExpectRefused<LetterBoxesData>(R"("answers":)", R"("answers":["QQQ"],"was":)");
  ExpectRefused<DiamondWordsData>(R"("answers":)", emptied("answers"));
  // Doubling each gap makes the question longer than its answer: C_T becomes C__T, four places for
  // three letters.
  ExpectRefused<MissingLetterLevelData>("_", "__");
  ExpectRefused<LetterShuffleData>(R"("answer":)", R"("answer":"","was":)");
  // An extra X at the front, as in XHOT DAY, gives the answer a letter more than the sentence has
  // to offer.
  ExpectRefused<LetterSwapLevelData>(R"("answer":")", R"("answer":"X)");
}

}  // namespace
}  // namespace nook::words
