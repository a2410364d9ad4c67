/*
 * Runs the assessment modules inside the real program and checks timing, stray or repeated input,
 * scoring, failure and damaged data. A typical case opens a module, waits until it takes an
 * answer, feeds it taps or keys, and then reads the score rows or the stored flag. Cases that need
 * known content replace the data file first and open the module afterwards. Cases that compare
 * several runs or restart the program build their own Driver, while the others use the one in the
 * fixture.
 */
#include "assessment/alphabet_sequence/controller.h"
#include "assessment/arithmetic/controller.h"
#include "assessment/digit_span/controller.h"
#include "assessment/fixture.h"
#include "assessment/object_match/controller.h"
#include "assessment/reaction/controller.h"
#include "assessment/recall/controller.h"
#include "assessment/word_list/controller.h"
#include "core/helpers/string_extensions.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/services/audio.h"

namespace nook::assessment {
namespace {

using namespace playtest;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

TEST_F(AssessmentTest, TheCountdownTakesFourSecondsAndRestartBeginsAfresh) {
  driver_.Open(kArithmeticModule);
  driver_.TapWhenReady("Btn_OK");
  // The two waits bracket the four seconds: nothing may be open at 3.9 s, and the answer field
  // must be there by 4.1 s.
  driver_.Wait(3.9f);
  EXPECT_FALSE(driver_.CanTap("Btn_OK"));
  EXPECT_EQ(driver_.Find<AnswerField>(), nullptr);
  driver_.Wait(0.2f);
  EXPECT_TRUE(driver_.Get<AnswerField>().is_open());

  driver_.Solve();
  driver_.TapWhenReady("Btn_Restart");
  driver_.UntilReady("Btn_OK");
  // Read after the restart, so beginning afresh must not take back the flag that the finished run
  // earned.
  EXPECT_TRUE(kReasoning.flag(2).IsDone());
  driver_.Key(Key::kBack);
  driver_.UntilScene(kMainMenuScene);
}

// A run that can only end complete has its flag from the input that decides it on, and not an input
// sooner: a player who leaves in the pause before the result panel keeps it. These runs end by an
// answer, by a tap on a passing word, and by a reflex.
TEST(AssessmentFlag, IsStoredByTheInputThatDecidesTheRun) {
  struct Case {
    const char* module;
    Flag flag;
  };
  for (const auto& [module, flag] : {Case{kArithmeticModule, kReasoning.flag(2)},
                                     {kWordListModule, kAttention.flag(2)},
                                     {kReactionModule, kReaction.flag(0)}}) {
    int deciding_input = 0;
    {
      Driver whole;
      const Connection watch = whole.checkpoint_reached.Connect([&](const std::string& moment) {
        // Keeps the input count of the first "end" alone; a later one must not overwrite it.
        if (moment == "end" && deciding_input == 0) deciding_input = whole.inputs();
      });
      whole.Open(module);
      whole.Solve();
    }
    // A tap or a key is two inputs, a press and a release; the first pair stops at the one before.
    for (const int inputs : {deciding_input - 2, deciding_input}) {
      Driver cut;
      cut.Open(module);
      cut.StopAtInput(inputs, true);
      // Solve has to be cut short by the exception. Without it the run would have finished by
      // itself, and the flag would say nothing about the chosen input.
      EXPECT_THROW(cut.Solve(), Stopped) << module;
      // Quitting and starting again means that the flag is read as a returning player would find
      // it, not from the state of the run that was cut.
      cut.Quit();
      cut.Start();
      // If the deciding input were number 40, the run cut at 38 must leave no flag and the run cut
      // at 40 must have stored it.
      EXPECT_EQ(flag.IsDone(), inputs == deciding_input) << module << " after input " << inputs;
    }
  }
}

TEST_F(AssessmentTest, ADoubleTapOnOkDoesNotSkipTheNextInstruction) {
  driver_.Open(kAlphabetModule);
  driver_.UntilReady("Btn_OK");
  // The place is noted before the first tap, because the second tap must land where the button
  // was, whatever is there by then.
  const Vec2 ok = driver_.Get("Btn_OK").WorldPosition();
  driver_.Tap(ok);
  driver_.Wait(0.2f);
  driver_.Tap(ok);
  driver_.Wait(1);
  // The instruction after the first must still be on show, with its own OK waiting to be tapped.
  driver_.Expect("from A to L");
  EXPECT_TRUE(driver_.CanTap("Btn_OK"));
}

TEST_F(AssessmentTest, AStrayTouchDoesNotHandInHalfAnAnswer) {
  driver_.Open(kArithmeticModule);
  AwaitAnswerField(driver_);
  driver_.Tap("Key 4");
  driver_.Tap(driver_.Get("QuestionText").WorldPosition());
  driver_.Tap(Vec2{10, 1500});
  driver_.Tap(Vec2{-300, 900});  // Beside the canvas, in a wide window.
  // Typing goes on after the three stray taps. The answer 42 shows that they neither closed the
  // field nor cleared the 4.
  driver_.Tap("Key 2");
  EXPECT_TRUE(driver_.Get<AnswerField>().is_open());
  EXPECT_EQ(driver_.Get<AnswerField>().answer(), "42");
}

TEST_F(AssessmentTest, DigitSpanTakesOneAnswerAnItemAndRefusesTheWrongDirection) {
  driver_.Open(kDigitSpanModule, 1);
  const auto& test = driver_.Get<NumberForwardBackwardController>();
  AwaitAnswerField(driver_);
  // Enter on an empty field must hand in nothing; otherwise 372 would answer the second item and
  // the message below would name another number.
  driver_.Key(Key::kEnter);
  driver_.Step(2);
  driver_.Type("372");
  driver_.Key(Key::kEnter);
  // The answer has been handed in by now, so neither touching the field nor a second Enter may
  // count as a further one.
  driver_.Tap("AnswerInput");
  driver_.Key(Key::kEnter);
  driver_.Until("not quite Correct Answer is 273", 1);

  while (AwaitAnswerField(driver_)) {
    // The expected answer turned round is the wrong direction, so each of these is a mistake. A
    // sequence that reads the same both ways would be scored as right and upset the rows below.
    SubmitAnswer(driver_, StringExtension::Reverse(test.expected_answer()));
    // A late tap on Submit must not use up the next item.
    driver_.Tap("Submit");
  }
  EXPECT_THAT(ScoreRows(), ElementsAre(StartsWith("1 Wrong 0"), StartsWith("2 Wrong 0"),
                                       StartsWith("3 Wrong 0")));
  // Digit span has no failed end: three wrong answers still complete the run and set its flag, but
  // not the flag of the other direction.
  EXPECT_TRUE(kAttention.flag(1).IsDone());
  EXPECT_FALSE(kAttention.flag(0).IsDone());
}

TEST_F(AssessmentTest, ArithmeticIgnoresWhatIsNoNumberAndListsItsRowsInItemOrder) {
  driver_.Open(kArithmeticModule);
  const auto& test = driver_.Get<MathCalculationController>();
  AwaitAnswerField(driver_);
  SubmitAnswer(driver_, "-");
  EXPECT_TRUE(driver_.Get<AnswerField>().is_open());
  // The refused minus is still in the field, so the right number typed after it goes in as its
  // negative and the item counts as wrong.
  SubmitAnswer(driver_, std::to_string(test.item().Answer));
  driver_.Key(Key::kEnter);
  while (AwaitAnswerField(driver_)) SubmitAnswer(driver_, std::to_string(test.item().Answer));

  const std::vector<std::string> rows = ScoreRows();
  ASSERT_EQ(rows.size(), 10u);
  // The walk begins at the item with index 4, so the first answer given stands in the fifth row.
  // The other nine are right, hence the total of 9.
  EXPECT_THAT(rows[4], StartsWith("5 Wrong 0"));
  EXPECT_EQ(driver_.TextOf("TotalScoreText"), "Total Score 9");
}

TEST_F(AssessmentTest, ArithmeticFailsAtTheThirdWrongAnswer) {
  driver_.Open(kArithmeticModule);
  for (int wrong = 0; wrong < 3; ++wrong) {
    // Stops the test if no further question comes, instead of typing into nothing. The run must
    // not fail before the third answer.
    ASSERT_TRUE(AwaitAnswerField(driver_));
    SubmitAnswer(driver_, "999");
  }
  ExpectFailedRun(kReasoning.flag(2));
}

TEST_F(AssessmentTest, ObjectMatchDoesNotScoreThePracticeAndCanFailOnItsLastItem) {
  driver_.Open(kObjectMatchModule);
  const auto& test = driver_.Get<ObjectMatchController>();
  int item = 0;
  for (; PassInstructionsUntil(driver_, [&] { return test.open_item() != nullptr; }); ++item) {
    // Wrong in the practice and the three items after it, and in the last four.
    const bool wrong = item < 5 || item >= 18;
    // One place past the right option, wrapping round: if the answer is at 3, the wrong tap goes
    // to (3 + 1) % 4 = 0.
    TapOption(driver_, (PositionOf(test.open_item()->Answer) + (wrong ? 1 : 0)) % 4);
  }
  // Five wrong answers at the start did not end the run, because the two of the practice do not
  // count and three in a row are allowed. Items 18 to 21 are four in a row, which fails it at the
  // very end.
  EXPECT_EQ(item, 22);
  ExpectFailedRun(kReasoning.flag(1));
}

/// Lists of one row each, in which only "cat" is a target.
std::string WordLists(const std::vector<std::vector<std::string>>& tables) {
  Json lists = Json::Array();
  for (const std::vector<std::string>& words : tables) {
    lists.Push(Json::Object({{"question", "Prompt"},
                             {"instructionMessage", "List"},
                             {"answers", std::vector<std::string>{"cat"}},
                             {"wordListTable", StringTable::FromRows({words})}}));
  }
  // One second of display keeps the run short.
  return Json::Object({{"questionDisplayTime", 1},
                       {"instructionMessage", "Go"},
                       {"wordListQuestion", lists}})
      .Dump();
}

TEST_F(AssessmentTest, WordListJudgesEachWordOnceAndNothingBeforeTheFirst) {
  // The targets differ from "cat" in case or in surrounding spaces. The second hit below falls on
  // " cat ", which has to count like the plain word.
  driver_.OverrideAsset(kWordListFile,
                        WordLists({{"cat", "Cat", "Cat", "Cat"}, {"cat", " cat ", "cat", "cat"}}));
  driver_.Open(kWordListModule);
  const auto& test = driver_.Get<WordListController>();
  // The first list goes untapped: one miss.
  driver_.TapWhenReady("Btn_OK");
  driver_.TapWhenReady("Btn_OK");
  driver_.TapWhenReady("TapButton");
  driver_.TapWhenReady("Btn_OK");
  driver_.TapWhenReady("TapButton");

  // Twice during the first word's fade-in, which is timed as 0; then in the gap after the second.
  driver_.Until([&] { return test.awaits_tap(); });
  driver_.Tap("TapButton");
  driver_.Tap("TapButton");
  driver_.Until([&] { return test.awaits_tap(); });
  // The word stays open to an answer until the next one comes, so a tap in the gap still belongs
  // to it.
  driver_.Wait(1.05f);
  driver_.Tap("TapButton");

  EXPECT_THAT(ScoreRows(),
              ElementsAre("1 Animals 0/4 0", MatchesRegex("1 Fruits 2/4 0\\.7."), _, _));
  // Five taps were made on the button and two were hits. The other three are the one before each
  // list's first word and the repeated one on the first word.
  EXPECT_EQ(driver_.TextOf("DataAnalysis_1"), "Word List 1 : Total Correct:2 False Positive:3");
  EXPECT_EQ(driver_.TextOf("DataAnalysis_2"), "Word List 2: Total Correct:0 False Positive:0");
}

TEST_F(AssessmentTest, AlphabetSequenceWaitsForAMissedLetterAndEndsWithItsLast) {
  driver_.OverrideAsset(kAlphabetFile, R"({"instructionMessage": "Go", "AlphabetsData": [
      {"instructionMessage": "Find", "question": "ABACBXYZ", "CorrectSequenceAlphabet": "AB"}]})");
  driver_.Open(kAlphabetModule);
  PassInstructionsUntil(driver_, [&] { return driver_.Shows("TapButton"); });
  // The first A passes untapped and the sequence goes on waiting for it. The B is then wrong, the
  // next A right, the second tap on that A wrong because B is due, and the B right. That completes
  // the sequence, so the fifth tap adds no row.
  for (const char* letter : {"B", "A", "A", "B", "B"}) {
    driver_.Until(letter);
    driver_.Tap("TapButton");
  }
  // The short limit fits a run that ends at the last letter of the sequence, although X, Y and Z
  // still follow in the question.
  driver_.Until("Complete", 1.5f);
  EXPECT_THAT(ScoreRows(), ElementsAre(StartsWith("1 Wrong 0"), StartsWith("2 Correct 1"),
                                       StartsWith("3 Wrong 0"), StartsWith("4 Correct 1")));
}

TEST_F(AssessmentTest, RecallAsksEverySetOnEveryRunAndOldOptionsAnswerNothing) {
  const std::string set = R"({"storyQuestionDatas": [
      {"question": "Which?", "options": ["a", "b", "c", "d", "e", "f"], "correctChoice": 5}]})";
  // Each text gets the same set twice, which makes two questions, and both recall parts get the
  // same text.
  const std::string story = fmt::format(
      R"([{{"questionDisplayTime": 1, "Story": "Text", "instructionMessage": "Read",
            "helpMessage": "Help", "storyQuestions": [{0}, {0}]}}])",
      set);
  driver_.OverrideAsset(kRecallFile,
                        fmt::format(R"({{"immediateRecall": {0}, "delayRecall": {0}}})", story));
  driver_.Open(kRecallModule);
  for (int run = 0; run < 2; ++run) {
    const auto& test = driver_.Get<MemoryModuleController>();
    const auto asks = [&] { return test.open_question() != nullptr; };
    PassInstructionsUntil(driver_, asks);
    driver_.Wait(2);
    const Vec2 last_option = driver_.Get("Option 5").WorldPosition();
    driver_.Tap(last_option);
    driver_.Until(asks);
    // Sent as soon as the second question opens, to where the right option of the first one was.
    // It must not be taken as an answer, although that place would be right again.
    driver_.Tap(last_option);
    ASSERT_TRUE(asks());
    driver_.Wait(0.6f);
    driver_.Tap("Option 0");

    const std::vector<std::string> rows = ScoreRows();
    ASSERT_EQ(rows.size(), 8u);
    // The tap came at least 2 s after the question opened but is timed at about 0.7 s, so the
    // clock starts later than the question. The second answer, after 0.6 s, comes before that
    // point and shows 0.
    EXPECT_THAT(rows[1], MatchesRegex("1 Correct 1 0\\.7."));
    EXPECT_EQ(rows[2], "2 Wrong 0 0");
    EXPECT_THAT(rows[3], MatchesRegex("Total Score: 1 total Response Time: 0\\.7."));
    EXPECT_FALSE(driver_.Shows("ButtonHome") || driver_.Shows("Btn_MainMenu"));
    driver_.TapWhenReady("Btn_Restart");
    driver_.UntilReady("Btn_OK");
  }
}

TEST_F(AssessmentTest, RecallSectionsFitTheQuestionsOfEachText) {
  // Pairs of the variant and the index of the row that heads its second story. The index differs
  // because the first story of each variant has its own number of questions.
  const std::pair<int, int> second_story_rows[] = {{0, 13}, {2, 15}};
  for (const auto& [variant, header_row] : second_story_rows) {
    driver_.Open(kRecallModule, variant);
    driver_.Solve();
    EXPECT_THAT(ScoreRows().at(header_row), ::testing::HasSubstr("Recall Story 2"));
    EXPECT_THAT(ScoreRows().back(), StartsWith("Total Score: 6 "));
    EXPECT_EQ(driver_.Shows("GamePlayButton"), variant == 0);
    EXPECT_TRUE(kMemory.flag(variant).IsDone());
  }
}

TEST_F(AssessmentTest, ReactionIsTimedByTheEventAndRecordsMissesAndTheFirstEarlyTap) {
  driver_.Open(kReactionModule, 0);
  const auto& test = driver_.Get<ReactionController>();
  driver_.TapWhenReady("Btn_OK");
  driver_.Wait(4.5f);
  EXPECT_FALSE(driver_.CanTap("TapButton"));

  // The finger lands at 0.35 s, but its event waits for the frame at 0.5 s.
  driver_.Until([&] { return test.awaits_tap(); });
  // These 29 frames and the one stepped below make 30, which is 0.5 s at 60 frames a second. Less
  // the event's age of 0.15 s, that gives the 0.35 s in the first row.
  driver_.Step(29);
  const Vec2 pad = driver_.Get("TapButton").WorldPosition();
  driver_.engine().input().Post({.type = InputEvent::Type::kPress, .position = pad, .age = 0.15f});
  driver_.engine().input().Post({.type = InputEvent::Type::kRelease, .position = pad});
  driver_.Step();
  EXPECT_FALSE(driver_.CanTap("TapButton"));

  // Both taps fall in the pause before the second signal. The first comes 0.5 + 1.7 = 2.2 s after
  // the first signal and is noted in that signal's row; the one 0.4 s later is not.
  driver_.Wait(1.7f);
  driver_.Tap("TapButton");
  driver_.Wait(0.4f);
  driver_.Tap("TapButton");

  const std::vector<std::string> rows = ScoreRows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_THAT(rows[0], MatchesRegex("1 Correct 1 0\\.35 2\\.2.?"));
  // Early taps are no answer to the signal that follows, so the second item is still a miss.
  EXPECT_EQ(rows[1], "2 Miss 0 0 0");
  EXPECT_EQ(driver_.engine().audio().TimesPlayed("Beep"), 10);
}

TEST_F(AssessmentTest, TheMixedReactionTestUsesBothSignals) {
  driver_.Open(kReactionModule, 2);
  driver_.Solve();
  const int beeps = driver_.engine().audio().TimesPlayed("Beep");
  // The run over sound alone beeps ten times. More than none and fewer than ten means that the
  // other signal took the rest.
  EXPECT_GT(beeps, 0);
  EXPECT_LT(beeps, 10);
}

std::vector<std::string> StoredFlags(Driver& driver) {
  std::vector<std::string> flags;
  for (const std::string& key : driver.store().Keys()) {
    for (const Category* category : kCategories) {
      // An index key can begin with the flag prefix, as ReactionTimeLevel does with ReactionTime,
      // and is no flag. Going by prefix also finds flags numbered beyond the tests of a category.
      if (key.starts_with(category->flag_prefix) && key != category->index_key)
        flags.push_back(key);
    }
  }
  return flags;
}

void ExpectBackAtTheMenu(Driver& driver, std::string_view logged) {
  driver.UntilScene(kMainMenuScene, 1);
  // The logged words name the reason, so a case cannot pass because something else went wrong.
  EXPECT_TRUE(driver.log().Contains(logged)) << logged;
  EXPECT_THAT(StoredFlags(driver), IsEmpty());
}

TEST(AssessmentBadData, IsLoggedAndLeadsToTheMenuWithoutAFlag) {
  const struct {
    const char* module;
    const char* file;
    const char* good_text;
    // Replaces good_text wherever it occurs. Where a list is emptied, the old one moves to the key
    // "x", which keeps the file well formed, so it is the missing content that is refused and not
    // the syntax.
    std::string damaged_text;
    const char* logged;
  } cases[] = {
      {kDigitSpanModule, kDigitSpanFile, "\"row\": 8", "\"row\": 9", "smaller than"},
      {kDigitSpanModule, kDigitSpanFile, "\"row\": 8", "\"row\": 3", "first item"},
      {kWordListModule, kWordListFile, "", WordLists({{"cat", "dog", "hen"}}), "4 columns"},
      {kWordListModule, kWordListFile, "", WordLists({}), "no word lists"},
      {kAlphabetModule, kAlphabetFile, "ABCDEFGHIJKL", "abc", "target sequence"},
      {kRecallModule, kRecallFile,
       "\"storyQuestions\":", "\"storyQuestions\": [], \"x\":", "no set"},
      {kObjectMatchModule, kObjectMatchFile,
       "\"options\":", "\"options\": [], \"x\":", "4 figures"},
      {kArithmeticModule, kArithmeticFile, "",
       R"({"CalculationData": [{"instructionMessage": "", "helpMessage": "", "CalculationData": []}]})",
       "at least 5"},
      {kReactionModule, kReactionFile, "Beep", "", "needs a sound"},
  };
  for (const auto& [module, file, good_text, damaged_text, logged] : cases) {
    Driver driver;
    // With no good_text to look for, damaged_text is the whole file.
    driver.OverrideAsset(file, *good_text == '\0'
                                   ? damaged_text
                                   : ReplaceAll(Assets().ReadText(file), good_text, damaged_text));
    driver.store().SetString("LoadModuleName", module);
    driver.Start("Assisment");
    ExpectBackAtTheMenu(driver, logged);
  }
}

TEST(AssessmentBadData, SoIsAnUnknownModuleOrVariant) {
  const std::pair<const char*, const char*> cases[] = {{"UI/Assisment/Nothing", "Nothing"},
                                                       {kReactionModule, "reaction test 3"},
                                                       {kGridModule, "grid level 2"}};
  for (const auto& [module, logged] : cases) {
    Driver driver;
    driver.store().SetString("LoadModuleName", module);
    // Both levels lie one past the last valid one. They are stored in each case, but a module
    // looks only at its own.
    driver.store().SetInt("ReactionTimeLevel", 3);
    driver.store().SetInt("SpatialGridLevel", 2);
    driver.Start("Assisment");
    ExpectBackAtTheMenu(driver, logged);
  }
}

}  // namespace
}  // namespace nook::assessment
