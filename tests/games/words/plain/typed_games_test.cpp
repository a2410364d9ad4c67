/*
 * Plays hand-made levels of the word games that are answered by typing, and tests the rules of
 * word chains and speed questions directly. In the played tests a word is entered into a field,
 * and the field's colour or lock shows the verdict, while IsSolved and AwaitWin show the state of
 * the whole level. Several tests feed near misses first, such as a repeated word or a trailing
 * blank, because games differ in what they forgive. Others let the clock run, since some levels
 * are won by lasting until the time is up and others ignore the clock.
 */
#include "games/words/letter_shuffle/level.h"
#include "games/words/plain/fixture.h"
#include "games/words/poetry/level.h"
#include "games/words/sentence_maker/level.h"
#include "games/words/speed_word/rules.h"
#include "games/words/three_letters/level.h"
#include "games/words/word_creation/rules.h"
#include "games/words/word_rhyme/level.h"

namespace nook::words {
namespace {

class TypedGames : public PlainGame {
 protected:
  // In a game whose accepted words lock their fields.
  bool Takes(std::string_view word, std::string_view field_name = {}) {
    // The last field is the open one. It is fetched before typing because an accepted word opens
    // another, and asking afterwards would look at that new, unlocked field. `field_name` picks a
    // column in games that have several.
    const AnswerField& open = *player_.fields(field_name).back();
    player_.Enter(open, word);
    return open.locked();
  }
};

TEST_F(TypedGames, SentenceMakerNeedsAllPatternsAtOnce) {
  Play("SENTENCE MAKER", SentenceMakerData{kTexts, {"CVC", "VCCV"}});
  player_.Enter(field(0), "cat");
  EXPECT_EQ(ColorOf(field(0)), ui::kRight);
  // In turn: Y is no vowel, a letter is missing, and a blank is no vowel either.
  for (const char* wrong : {"cyt", "ca", "c t"}) {
    player_.Enter(field(0), wrong);
    EXPECT_EQ(ColorOf(field(0)), ui::kWrong) << wrong;
  }
  // A-C-H-E fits VCCV, but the first field now holds a wrong entry. Having been right earlier does
  // not count; the fields must be right at the same time.
  player_.Enter(field(1), "ache");
  EXPECT_FALSE(IsSolved());
  player_.Enter(field(0), "bab");
  EXPECT_TRUE(IsSolved());
}

TEST_F(TypedGames, AFieldThatWasOnlyOfferedIsNotJudgedWhenPassedOver) {
  Play("SENTENCE MAKER", SentenceMakerData{kTexts, {"CVC", "VCCV"}});
  // The first field has the focus from the start, so leaving it without typing must not mark it
  // wrong. The second one is judged on leaving: EACH runs vowel, vowel, consonant, consonant.
  EXPECT_TRUE(field(0).focused());
  driver_.Tap(field(1));
  driver_.Type("each");
  driver_.Tap(field(0));
  EXPECT_EQ(ColorOf(field(0)), ui::kPaper);
  EXPECT_EQ(ColorOf(field(1)), ui::kWrong);
}

TEST_F(TypedGames, WordRhymeTakesEachRealRhymeOnceAndEndsOnTime) {
  Play("WORD RHYME", WordRymeData{kTexts, {"CAT", "BOX"}});
  EXPECT_TRUE(Takes("hat"));
  // These are the given word itself, a repeat with a trailing blank, a word that does not rhyme,
  // one that is not real, and a lone letter.
  for (const char* wrong : {"cat", "hat ", "cap", "zzat", "y"}) EXPECT_FALSE(Takes(wrong)) << wrong;
  // HAT locked the first field and opened this second one, which took the wrong entries.
  EXPECT_EQ(ColorOf(field(1)), ui::kWrong);
  driver_.Until("Be Quick Little Time Remaining");
  EXPECT_LT(driver_.Get<Timer>().timeRemaining(), 5);

  player_.AwaitQuestion(1);
  driver_.Until("A reminder", 1);
  // The next question starts with a full clock and a single empty field.
  EXPECT_GT(driver_.Get<Timer>().timeRemaining(), 58);
  EXPECT_EQ(player_.fields().size(), 1u);
  // No rhyme for BOX is entered: the level is won when its time has run out.
  player_.AwaitWin();
}

WordCreationData Chain(WordCreationLogics rule, const std::string& start) {
  WordCreationData level;
  level.QuestionWord = start;
  // The start word counts as one of the three, so two typed words complete the chain.
  level.CreateWords = 3;
  level.wordCreationLogics = rule;
  level.maxTime = 10;
  return level;
}

TEST_F(TypedGames, WordCreationOutlastsItsClockAndCanBeRestarted) {
  Play("WORD CREATION", Chain(WordCreationLogics::LastLetterTOFirstLetter, "CAT"));
  EXPECT_TRUE(Takes("toast"));
  // The restart forgets used words, so TOAST can be accepted once more below.
  driver_.TapWhenReady("Restart");
  player_.Begin();

  // An empty entry brings up a message and is not marked as wrong.
  player_.Enter("");
  driver_.Until("Enter value in Empty Box", 1);
  EXPECT_EQ(ColorOf(field()), ui::kPaper);
  EXPECT_TRUE(Takes("toast "));
  // TOAST begins and ends with T and would link to itself, so only the ban on repeats can refuse
  // it.
  EXPECT_FALSE(Takes("toast"));
  // Longer than the ten seconds of `maxTime`, yet the chain still goes on.
  driver_.Wait(15);
  EXPECT_FALSE(IsSolved());
  EXPECT_TRUE(Takes("tiger"));
  EXPECT_TRUE(IsSolved());
}

TEST(WordChain, AppliesTheRuleAndTheLimits) {
  Assets assets;
  Lexicon lexicon(assets);
  // In the order of the rules, each after STONE.
  const std::pair<const char*, const char*> linked_and_not[] = {
      {"never", "note"}, {"top", "one"},   {"egg", "sun"},   {"oak", "nut"}, {"sat", "set"},
      {"bus", "bee"},    {"salt", "sane"}, {"ask", "asked"}, {"set", "nest"}};
  // The place in the table is cast to the rule, so a rule added in the middle of the enum needs
  // its pair at the same place here.
  for (int rule = 0; const auto& [linked, unlinked] : linked_and_not) {
    const WordCreationData level = Chain(static_cast<WordCreationLogics>(rule++), "STONE");
    EXPECT_TRUE(WordChain(level, lexicon).Accepts(linked)) << linked;
    EXPECT_FALSE(WordChain(level, lexicon).Accepts(unlinked)) << unlinked;
  }

  WordCreationData level = Chain(WordCreationLogics::LastLetterTOFirstLetter, "SUN");
  level.isFixedLengthWord = level.canContainWords = true;
  level.fixedLegthWordSize = 5;
  level.currentVowelWord = "E";
  // The second lexicon is made after the override, so it is the one that knows NERVE as a name.
  assets.Override(std::string(dictionary::kProperNouns), "nerve\n");
  Lexicon with_name(assets);
  const WordChain chain(level, with_name);
  EXPECT_TRUE(chain.Accepts("NEVER"));
  // Each word breaks one limit: NEST is too short, NOVEL has an O beside the E, NENEX is no word,
  // and NERVE now counts as a name.
  for (const char* word : {"nest", "novel", "nenex", "nerve"})
    EXPECT_FALSE(chain.Accepts(word)) << word;
}

TEST(SpeedWordRules, ApplyEachTest) {
  struct Case {
    // JSON members that end in a comma, because the word list number is written after them.
    std::string fields;
    const char* right;
    const char* wrong;
    int list = 1;
  };
  const std::string letters = R"("specificLetterCheck": true, "includeSpecificLetters": "ST", )";
  const std::string length = R"("checkWordLength": true, "wordLength": 3, )";
  // Ends without a value, which the cases add as 1 to 6 to choose which of the placed letters are
  // tested.
  const std::string placed = R"("CheckLetterOnSpecificLocation": true, "Startletter": "S",
      "StartletterCount": 1, "Middleletter": "O", "MiddleletterCount": 1, "Endletter": "ES",
      "EndletterCount": 2, "Thirdletter": "N", "checkWordType": )";
  // A length of 3 is exact until the longer flag is set, and then CAT itself fails. Vowels are
  // counted with repeats: QUEUE has only two different ones but four in all, so it is refused
  // where two are asked. For an anagram just the listed word is right, not the one it is made
  // from.
  const Case cases[] = {
      {"", "CAT", "CAT "},
      {letters + R"("checkEachletterOneByOne": true,)", "TIES", "SEA"},
      {letters + R"("notisBegining": true,)", "NEST", "STAR"},
      {length, "CAT", "CATS"},
      {length + R"("longerThanWordLength": true,)", "CATS", "CAT"},
      {placed + "1,", "SUN", "BUS"},
      {placed + "2,", "STONE", "SOLVE"},
      {placed + "3,", "YES", "A"},
      {placed + "4,", "SHOES", "SHOE"},
      {placed + "5,", "BALL", "A"},
      {placed + "6,", "SUN", "SO"},
      {R"("isAnagram": true, "anagramWord": ["ACT"],)", "ACT", "CAT"},
      {R"("canCheckExistanceCount": true, "existanceWord": "O", "existanceCount": 2,)", "MOON",
       "SON"},
      {R"("checkVowel": true, "cannotContainVowels": true,)", "SKY", "SKI"},
      {R"("checkVowel": true, "containVowels": true, "vowelsCount": 2,)", "TEA", "QUEUE"},
      {"", "TABLE", "CAT", 3},
      {"", "SUNSET", "TABLE", 6}};
  const Assets assets;
  Lexicon lexicon(assets);
  for (const Case& c : cases) {
    const auto question =
        Json::Parse(fmt::format(R"({{{} "speedWordDics": {}}})", c.fields, c.list))
            .As<SpeedWordQuestion>();
    EXPECT_TRUE(Answers(c.right, question, lexicon)) << c.right;
    EXPECT_FALSE(Answers(c.wrong, question, lexicon)) << c.wrong;
  }
}

TEST_F(TypedGames, SpeedWordRefusesEmptyAndUnknownWords) {
  // This opens a shipped level and not a made one, so the test uses entries whose verdict does not
  // hang on the question asked.
  driver_.Open("SPEED WORD");
  player_.Begin();
  player_.Enter("");
  driver_.Until("Enter value in Empty Box", 1);
  player_.Enter("qqq");
  EXPECT_EQ(ColorOf(field()), ui::kWrong);
  EXPECT_FALSE(IsSolved());
  EXPECT_TRUE(field().focused());
}

TEST_F(TypedGames, APoemsLineIgnoresBlanksAndMarksAndStaysDone) {
  Play("POETRY",
       PoetryData{kTexts, "", {"The last line"}, true, true, false, {"Well, well!", "Oh"}});
  EXPECT_LT(field(1).WorldPosition().y, driver_.Get<ui::Card>().WorldPosition().y);
  player_.Enter(field(0), "well");
  // An unfinished line keeps the paper colour and is not marked wrong.
  EXPECT_EQ(ColorOf(field(0)), ui::kPaper);
  player_.Enter(field(0), "wellwell");
  // The first line was completed by the entry before and must survive this one, as the second line
  // alone then finishes the poem.
  player_.Enter(field(0), "spoilt");
  EXPECT_FALSE(IsSolved());
  player_.Enter(field(1), "oh.");
  EXPECT_TRUE(IsSolved());
}

TEST_F(TypedGames, AFreePoemTakesAnyLineThatWasEndedButNotOneOnlyTappedAndLeft) {
  Play("POETRY", PoetryData{kTexts, "", {"The first line"}, false, false, false, {"", ""}});
  driver_.Tap(field(0));
  driver_.Tap(field(1));
  // Enter ends the second line, though nothing was typed in it. The first was only tapped and
  // left, so the poem stays open until Enter is pressed there too.
  driver_.Key(Key::kEnter);
  EXPECT_FALSE(IsSolved());
  driver_.Tap(field(0));
  driver_.Key(Key::kEnter);
  EXPECT_TRUE(IsSolved());
}

TEST_F(TypedGames, APoemMustUseEveryGivenLetterAndItsExampleNeedsNoCountdown) {
  // Opened step by step, because the example has to be seen before Start is tapped.
  Open("POETRY", PoetryData{kTexts, "Like this", {"AEIOU"}, false, false, true, {"", ""}});
  player_.PassInstruction();
  driver_.Until("Like this");
  driver_.TapWhenReady("Start");
  driver_.Wait(1);
  player_.Enter(field(0), "a tie");
  player_.Enter(field(1), "");
  EXPECT_FALSE(IsSolved());
  player_.Enter(field(1), "you");
  EXPECT_TRUE(IsSolved());
}

TEST_F(TypedGames, ThreeLettersOneSetAtATimeForgetsUsedWords) {
  Open("THREE LETTERS", ThreeLettersData{kTexts, {"CAT", "CRT"}});
  player_.PassInstruction();
  // The button cannot be tapped at once, hence the wait for it to become ready.
  EXPECT_FALSE(driver_.CanTap("OneSetButton"));
  driver_.TapWhenReady("OneSetButton");
  player_.AwaitQuestion();
  EXPECT_TRUE(Takes("cart"));
  // ACROBAT is refused although C, A and T follow one another in it.
  for (const char* wrong : {"", "cart ", "acrobat", "catz"}) EXPECT_FALSE(Takes(wrong)) << wrong;
  player_.AwaitQuestion(1);
  // CART was used for the first set and counts again for the second.
  EXPECT_TRUE(Takes("cart"));
}

TEST_F(TypedGames, ThreeLettersAllAtOnceTakesFiveWordsASetAndNoWordTwice) {
  Open("THREE LETTERS", ThreeLettersData{kTexts, {"CAT", "CRT"}});
  player_.PassInstruction();
  driver_.TapWhenReady("AllSetsButton");
  player_.AwaitQuestion();
  for (const char* word : {"cart", "cat", "coat", "cast", "chat"}) EXPECT_TRUE(Takes(word, "CAT"));
  // The fifth word fills the column, and no sixth field opens.
  EXPECT_EQ(player_.fields("CAT").size(), 5u);
  // With the sets side by side a word is spent for both columns, unlike in the mode with one set
  // at a time.
  EXPECT_FALSE(Takes("cart", "CRT"));
  // The CRT column is still empty. The win comes later, when the time is up, and not from filling
  // it.
  driver_.Wait(280);
  EXPECT_FALSE(IsSolved());
  player_.AwaitWin();
}

TEST_F(TypedGames, LetterShuffleTakesOnlyItsAnswerInAnyCase) {
  // The last pair, 9 and 9, lies outside the board of two by two, and the level must open all the
  // same.
  Play("LETTER SHUFFLE", LetterShuffleData{kTexts,
                                           StringTable::FromLetters({"GX", "OD"}),
                                           "3 letters",
                                           "Dog",
                                           {{0, 0}, {0, 1}, {1, 1}, {9, 9}}});
  // GOD has the right letters in the wrong order. The trailing blank is not forgiven here, as it
  // is in other typed games.
  for (const char* wrong : {"god", "dog "}) player_.Enter(wrong);
  EXPECT_FALSE(IsSolved());
  player_.Enter("dog");
  // The entry stays as typed and does not take the capital of the stored answer.
  EXPECT_EQ(field().text(), "dog");
  driver_.Await("CompletePanel", 0.6f);
}

}  // namespace
}  // namespace nook::words
