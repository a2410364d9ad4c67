/*
 * Calls the rule functions of the timed word games directly, with small levels built in place and
 * short word lists, and compares their verdicts; no screen is opened. Levels are filled by
 * position in the main, so reordering a level's fields changes what these tests say. Accepted
 * input stands beside near misses that break a single rule, which shows which rule refused them.
 * The dictionary test differs: it looks words up in the real lists, through Assets and Lexicon.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/words/lexicon.h"
#include "engine/base/strings.h"
#include "games/words_timed/alphabet_treasures/rules.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/continuous_words/rules.h"
#include "games/words_timed/crosswords/rules.h"
#include "games/words_timed/frame/game_reward.h"
#include "games/words_timed/letter_change/rules.h"
#include "games/words_timed/name_the_child/rules.h"
#include "games/words_timed/nine_words/rules.h"
#include "games/words_timed/vowel_words/rules.h"
#include "games/words_timed/word_flow/rules.h"
#include "games/words_timed/words_in_words/rules.h"

namespace nook::words_timed {
namespace {

// Both limits belong to the better result: 60 still earns three stars and 120 still earns two,
// while the smallest step past either drops a tier.
TEST(GameReward, FallsWithTheTimeTaken) {
  EXPECT_EQ(ScoreResultContainer::GetGameResult(60), (GameReward{3, 5, "Great Job"}));
  EXPECT_EQ(ScoreResultContainer::GetGameResult(60.5f), (GameReward{2, 2, "Good Job"}));
  EXPECT_EQ(ScoreResultContainer::GetGameResult(120), (GameReward{2, 2, "Good Job"}));
  EXPECT_EQ(ScoreResultContainer::GetGameResult(120.01f), (GameReward{1, 0, "Nice Try"}));
  // Comparisons with NaN are false, so a time that is not a number must end in the lowest tier and
  // not slip into the best one.
  EXPECT_EQ(ScoreResultContainer::GetGameResult(std::numeric_limits<float>::quiet_NaN())
                .totalNumberOfStars,
            1);
}

TEST(WordFlowRules, EveryWordRunsThroughTheFirstRowsMiddleLetter) {
  // Numbers count the open cells between fixed letters. The second row's own middle letter, Z,
  // never shows: its words run through the A of the first row, giving B***A and A**T.
  const WordFlowData level{{}, {{"C", 2, "A", 1, "E"}, {"B", 3, "Z", 2, "T"}}};
  // Open cells are filled from one flat list across both rows. An empty letter, like a missing
  // one, becomes a star, so O, nothing and P give CO*A and APE.
  EXPECT_EQ(FlowWords(level, {"O", "", "P"}), (Texts{"CO*A", "APE", "B***A", "A**T"}));
  // The list's last line has no line end, and the others end both ways.
  const WordList words("cola\r\nape\nbalsa\naunt");
  // The eight letters split as OL, P, ALS and UN, which makes COLA, APE, BALSA and AUNT. With X at
  // the end only the last word becomes AUXT, and one unknown word fails the whole level.
  EXPECT_TRUE(AllFlowWordsExist(level, LettersOf("OLPALSUN"), words));
  EXPECT_FALSE(AllFlowWordsExist(level, LettersOf("OLPALSUX"), words));
}

// A letter of the parents may be used more than once: ANNA passes although JOHN and MARY hold one
// N and one A between them. MINA is listed but needs an I, and JOHN has the letters but is not in
// the list.
TEST(NameTheChildRules, ANameNeedsTheParentsLettersAndTheList) {
  const MarriedWithChildernQuestions couple{{"John", "Mary"}, GenderType::Female};
  const WordList girls("Mona\nMina\nMary\nAnna");
  for (const char* name : {"MONA", "MARY", "ANNA"}) EXPECT_TRUE(IsChildName(couple, name, girls));
  for (const char* name : {"MINA", "JOHN", ""}) EXPECT_FALSE(IsChildName(couple, name, girls));
}

TEST(ContinuousWordsRules, BlanksAndCaseCountButMarksDoNot) {
  // Punctuation is ignored on both sides, so a comma may be added and the full stop left out. A
  // lower-case T, a lost blank or a doubled blank each makes the text differ.
  const ContinuousWordsData level{{}, "", "The quick fox."};
  EXPECT_TRUE(ReadsAsAnswer(level, "The quick, fox"));
  for (const char* text : {"the quick fox.", "Thequick fox.", "The  quick fox.", ""}) {
    EXPECT_FALSE(ReadsAsAnswer(level, text)) << text;
  }
}

TEST(WordsInWordsRules, ExactlyHalfIsNotEnough) {
  // The number in each row is the index of its right word. B and A match rows 0 and 1, while D and
  // C are swapped in rows 2 and 3, so two of four are right and that fails.
  WordsinWordsData level{{}, {"a", "b", "c", "d"}, {{{}, 1}, {{}, 0}, {{}, 2}, {{}, 3}}};
  EXPECT_FALSE(MostRowsAreRight(level, {"B", "A", "D", "C"}));
  level.littleWords.push_back("e");
  // A fifth row answered correctly makes three of five, the first count above half.
  level.Characters.push_back({{}, 4});
  EXPECT_TRUE(MostRowsAreRight(level, {"B", "A", "D", "C", "E"}));
}

TEST(CrosswordsRules, OnlyTheSecondDiagonalMayBeReadBackwards) {
  // The sixteen letters fill the grid row by row. The first diagonal runs from the top left, the
  // second from the top right.
  const XWordsData level{{}, {}, TableSize::FourBYFour, {"STAR", "TOPS"}, {}};
  // Reads StAR and TOPS, so case does not matter.
  EXPECT_TRUE(DiagonalsAreRight(level, LettersOf("SxxTxtOxxPAxSxxR")));
  // The second diagonal reads SPOT from the top and TOPS from the bottom, which is allowed.
  EXPECT_TRUE(DiagonalsAreRight(level, LettersOf("SxxSxTPxxOAxTxxR")));
  // The first diagonal reads RATS, and STAR backwards is refused there.
  EXPECT_FALSE(DiagonalsAreRight(level, LettersOf("RxxTxAOxxPTxSxxS")));
  EXPECT_FALSE(DiagonalsAreRight(level, LettersOf("SxxTxTOxxPAxXxxR")));
}

TEST(AlphabetTreasuresRules, EachRuleSortsWords) {
  using enum CheckWordType;
  // The undecided list is empty by default, and an empty list yields no words to judge, so a case
  // names only the rulings it has examples for.
  struct Case {
    AlphabetTeasuresQuestionsInfo question;
    std::string accepted;
    std::string wrong;
    std::string undecided = "";
  };
  // Builds a question about a letter's place; the fields left out keep their defaults.
  const auto placed = [](std::string text, CheckWordType place, std::string not_last = "") {
    return AlphabetTeasuresQuestionsInfo{.specificLetterCheck = true,
                                         .Word = text,
                                         .specificLetterPosition = place,
                                         .isNotLastWord = not_last};
  };
  // A question without demands leaves only the word list to decide. At the start the whole of Word
  // must match, but in the middle and at the end its first letter decides: TA accepts BAT and
  // refuses FETA. The middle of four letters is the third, so BEAT has a vowel there and BEST does
  // not. The place NONE accepts nothing, not even a word holding the letter.
  const Case cases[] = {
      {{}, "CAT", "XYZZY"},
      {{.wordLength = WordLengthType::Three}, "CAT", "LION"},
      {{.wordLength = WordLengthType::Five, .fourorFiveLetters = true}, "TIGER LION", "CAT"},
      {{.containWord = "AT"}, "CAT", "LION"},
      {placed("BR", FROM_START), "BRAT", "BAT A"},
      {placed("AX", FROM_MIDLLE), "CAT", "APE TEA AT"},
      {placed("TA", FROM_END), "BAT", "FETA", "A"},
      {placed("C", FROM_START, "S"), "CAT", "CATS"},
      {placed("C", NONE), "", "CAT"},
      {{.ContainVowels = true, .vowelPosition = FROM_START}, "APE", "CAT"},
      {{.ContainVowels = true, .vowelPosition = FROM_MIDLLE}, "BEAT", "BEST AT", "A"},
      {{.ContainVowels = true, .vowelPosition = FROM_END}, "TEA", "CAT"},
      {{.ContainConsonents = true}, "CAT", "TEA"},
      {{.ContainConsonents = true, .LastWord = "B", .ConsonentPosition = FROM_START}, "BAT", "CAT"},
  };
  // WordList takes one word a line. The list is in lower case and the judged words in capitals, so
  // the lookup must ignore case.
  const WordList words(
      ReplaceAll("a ape at bat beat best brat cat cats feta lion tea tiger", " ", "\n"));
  for (const Case& test : cases) {
    // Only the first entry spells out its type; the bare braces after it take the type deduced
    // from that one.
    for (const auto& [list, ruling] : {std::pair{test.accepted, Ruling::kAccepted},
                                       {test.wrong, Ruling::kWrong},
                                       {test.undecided, Ruling::kUndecided}}) {
      for (const std::string& word : SplitWords(list)) {
        EXPECT_EQ(JudgeWord(test.question, word, words), ruling)
            << word << " under " << test.question.ToJson().Dump();
      }
    }
  }
}

// The words of a sentence must share their first letter, so ATE spoils the second one. A tab
// separates words as well as a blank does, but a doubled, leading or trailing blank leaves the
// sentence without a verdict.
TEST(AlphabetTreasuresRules, ASentenceWithAStrayBlankIsUndecided) {
  EXPECT_EQ(JudgeSentence("TOM TOOK\tTEA"), Ruling::kAccepted);
  EXPECT_EQ(JudgeSentence("TOM ATE TEA"), Ruling::kWrong);
  for (const char* text : {"TOM  TOOK", " TOM", "TOM "}) {
    EXPECT_EQ(JudgeSentence(text), Ruling::kUndecided) << text;
  }
}

TEST(AlphabetTreasuresRules, AQuestionThatCannotBeWonIsRefused) {
  for (const char* fields :
       {R"("questionType": 1, "dictionary": 4, "TotalWord": 1)",
        R"("questionType": 3, "dictionary": 0, "TotalWord": 1)",
        R"("questionType": 1, "dictionary": 3, "TotalWord": 0)",
        R"("questionType": 2, "dictionary": 4, "TotalWord": 1, "wordLength": 3)"}) {
    // The doubled braces are fmt's escape for literal ones. The text itself parses; it is the
    // conversion to a question that must throw.
    const Json json = Json::Parse(fmt::format(R"({{"questions": "", {}}})", fields));
    EXPECT_THROW(json.As<AlphabetTeasuresQuestionsInfo>(), DataError) << fields;
  }
}

TEST(Dictionaries, KnowTheirKindOfWord) {
  using enum DictionaryType;
  const Assets assets;
  Lexicon lexicon(assets);
  // In the three-syllable cases one outsider has the right length but is another kind of word, and
  // the other is the right kind with two syllables. "glass" checks that a final s alone does not
  // make a plural.
  const std::tuple<DictionaryType, std::string, std::string> cases[] = {
      {PluralDic, "dogs boxes ladies wolves mice women", "dog glass quickly"},
      {CreatureDic, "cat cats wolves geese", "table"},
      {FruitsAndVegetableDic, "pea carrots cherries potatoes", "cheese"},
      {Nouns, "station nation attention table", "quickly beautiful"},
      {ThreeSyllableNoun, "banana argument quality", "table beautiful"},
      {ThreeSyllableAdjective, "beautiful dangerous important", "banana careful"},
      {ThreeSyllableVerb, "celebrate magnify remember", "banana create"},
      {ThreeSyllableAdverb, "happily suddenly terribly anywhere", "quickly banana"},
  };
  for (const auto& [type, members, others] : cases) {
    const WordList& list = lexicon.List(DictionaryPath(type));
    for (const std::string& word : SplitWords(members)) EXPECT_TRUE(list.Contains(word)) << word;
    for (const std::string& word : SplitWords(others)) EXPECT_FALSE(list.Contains(word)) << word;
  }
  // Stands apart from the table because SplitWords would cut this name in two, while the list
  // holds it as one entry.
  EXPECT_TRUE(lexicon.List(DictionaryPath(PlacesNames)).Contains("NEW YORK"));
}

TEST(VowelWordsRules, AnAnswerNeedsEveryVowelAndTheList) {
  // Both vowels are needed, in any order: BEAST has E before A. BEST lacks the A, and BEAX has
  // both but is not in the list.
  const VowelWordsData level{{}, "", "AE", {}};
  const WordList words("beast\nbest");
  EXPECT_TRUE(IsVowelWord(level, "Beast", words));
  for (const char* word : {"BEST", "BEAX", ""}) EXPECT_FALSE(IsVowelWord(level, word, words));
}

TEST(NineWordsRules, EachSwitchSortsWordsAndNoneTakesAnEmptyField) {
  struct Case {
    NineWordsData level;
    std::string fitting;
    std::string unfit;
  };
  // The text of the field is read as the switch demands: "4" is a length, "b" a first letter. No
  // word list takes part, so xxxx fits a length of four. BEAD contains an A and is still unfit in
  // the last case, so holding the letter is not enough.
  const Case cases[] = {
      {{{}, {"4"}, true}, "LION xxxx", "CAT LIONS"},
      {{{}, {"b"}, false, true}, "BAT bat", "CAT"},
      {{{}, {"1"}, false, false, true}, "APPLE egg", "BALL"},
      {{{}, {"1"}, false, false, false, true, "a"}, "BANANA cat", "BEAD DRY"},
  };
  for (const auto& [level, fitting, unfit] : cases) {
    for (const std::string& word : SplitWords(fitting)) EXPECT_TRUE(FitsField(level, 0, word));
    for (const std::string& word : SplitWords(unfit)) EXPECT_FALSE(FitsField(level, 0, word));
    EXPECT_FALSE(FitsField(level, 0, ""));
  }
}

TEST(LetterChangeRules, TheOtherLettersMayMove) {
  // The 1 is the place, counted from 0, of the letter to replace, here the A. DENS passes as SEND
  // in another order, while BAND is listed but replaces the S instead. SOND changes the right
  // letter but is no listed word, and SENDS is too long.
  const LetterChangeQuestions sand{"SAND", "", 1};
  const WordList words("sand\nsend\ndens\nband\nsends");
  for (const char* word : {"send", "DENS"}) EXPECT_TRUE(IsLetterChange(sand, word, words));
  for (const char* word : {"SAND", "BAND", "SOND", "SENDS"}) {
    EXPECT_FALSE(IsLetterChange(sand, word, words)) << word;
  }
}

}  // namespace
}  // namespace nook::words_timed
