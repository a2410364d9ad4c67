/*
 * Checks the puzzle rules without a screen, by handing text and data straight to the parsers,
 * solvers and question makers. Fixed cases are compared with worked results. Where a rule draws at
 * random, the generator starts from the seed 1, so a failure can be repeated, and many draws are
 * checked for what must hold in each of them.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/base/assets.h"
#include "games/puzzles/clock/rules.h"
#include "games/puzzles/math/rules.h"
#include "games/puzzles/shapes/rules.h"
#include "games/puzzles/shared/question_text.h"
#include "games/puzzles/spatial_clock/rules.h"
#include "games/puzzles/tic_tok/level.h"
#include "games/puzzles/tic_tok/rules.h"

namespace nook::puzzles {
namespace {

using testing::ElementsAre;

constexpr int kDraws = 2000;

TEST(QuestionText, ReadsEitherLineEndAndRefusesBrokenText) {
  // The 2 after the text is the number of options per question. The answer line counts from 1, so
  // "2" becomes index 1, and a space before its colon is allowed.
  const auto questions = ReadQuestionText("2 + 2\r\n3\r\n4\r\nAnswer : 2\r\n", 2);
  ASSERT_EQ(Count(questions), 1);
  EXPECT_THAT(questions[0].options, ElementsAre("3", "4"));
  EXPECT_EQ(questions[0].correctChoice, 1);
  // One option is missing here, and in the next text the answer is a letter instead of a number.
  EXPECT_THROW(ReadQuestionText("2 + 2\n3\nAnswer: 1\n", 2), DataError);
  EXPECT_THROW(ReadQuestionText("2 + 2\n3\n4\nAnswer: B\n", 2), DataError);
}

TEST(MathRules, EvaluatesWithPrecedenceInWholeNumbers) {
  // Equal operators run from left to right: 20 − 6 − 4 is 10 and not 18. A result that is not
  // whole, a division by zero and a broken expression give no value.
  const std::pair<const char*, std::optional<int>> cases[]{
      {"2 + 3 × 4", 14}, {"(2 + 3) × 4", 20}, {"20 − 6 − 4", 10}, {"24 ÷ 4 × 2", 12},
      {"7 ÷ 2", {}},     {"7 ÷ 0", {}},       {"7 +", {}},        {"7 8", {}}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Evaluate(text), value) << text;
}

TEST(MathRules, SolversFindASecondSolution) {
  // Both 2 + 2 and 2 × 2 make 4.
  EXPECT_THAT(SolveOperator({"2,#,2,=,4", {"+", "−", "×", "÷"}, {0}}), ElementsAre(0, 2));
  // The numbers add up to 20, so leaving out either 7 gives 13.
  EXPECT_THAT(SolveEliminate({"4,7,7,2", "13", 1}), ElementsAre(1, 2));
  // 5 is the sum of the last two numbers, while 3 carries on 1, 2 from every other place.
  EXPECT_THAT(SolveSequence({"1, 1, 2, 3, ?", {"5", "3", "20"}, 0}), ElementsAre(0, 1));
  EXPECT_THAT(SolvePattern("01*10"), testing::SizeIs(4));
}

TEST(MathRules, OrderQuestionsComeFromTheRecordOfTheirSpan) {
  AscendingDescendingOrderData data;
  // The first two numbers are the span of levels. The ranges after them leave out their upper end,
  // so 3 to 4 can only give 3 and the draw is fixed: from 10 in steps of 3 come 13, 16, 19 and 22.
  data.questionsDescriptions = {{0, 9, 4, 5, 0, 10, 11, 3, 4}, {10, 19, 20, 21, 1, 0, 1, 1, 2}};
  Random random(1);
  EXPECT_THAT(GetQuestion(data, 0, random).numbers, ElementsAre(13, 16, 19, 22));
  // 25 lies in neither span and falls back to the first record.
  EXPECT_THAT(GetQuestion(data, 25, random).numbers, ElementsAre(13, 16, 19, 22));
  const AscendingDescendingQuestion full = GetQuestion(data, 12, random);
  EXPECT_EQ(full.gameType, AscendingDescending_GameType::Descending_Order);
  EXPECT_EQ(full.numbers.front(), 20);
  // Twenty different cells for twenty numbers, so no two share one.
  EXPECT_EQ(std::set(full.cellNos.begin(), full.cellNos.end()).size(), 20u);
}

TEST(ClockRules, TheDifferenceRunsForwardAndBorrows) {
  EXPECT_EQ(TimeDifference({3, 50}, {5, 10}), "01:20");
  EXPECT_EQ(TimeDifference({0, 5}, {1, 20}), "01:15");
  // The second time is earlier on the dial, so the way forward passes twelve: from 5:10 to 3:50 it
  // is 10 hours 40.
  EXPECT_EQ(TimeDifference({5, 10}, {3, 50}), "10:40");
  EXPECT_EQ(TimeDifference({7, 7}, {7, 7}), "00:00");
}

TEST(ClockRules, TextAndNeedlesOfATime) {
  // Hour 0 is written as 12.
  EXPECT_EQ((ClockTime{0, 42}.Text()), "12:42");
  EXPECT_EQ((ClockTime{7, 5}.Text(Clock24Format::PM)), "07:05 PM");
  // Nine hours of 30 degrees and half a degree for each of 30 minutes: 270 + 15.
  EXPECT_FLOAT_EQ((ClockTime{9, 30}.Needles().hour), 285);
  EXPECT_FLOAT_EQ((ClockTime{9, 30}.Needles().minute), 180);
}

TEST(ClockRules, NoWrongOptionCarriesTheRightText) {
  Random random(1);
  for (int draw = 0; draw < kDraws * kClockGameCount; ++draw) {
    // The remainder goes through the clock games in turn, which gives each of them kDraws
    // questions.
    const ClockReading reading = CreateNewClockQuestion(ClockGame(draw % kClockGameCount), random);
    const std::string& right = reading.options[reading.correctChoice];
    ASSERT_EQ(std::ranges::count(reading.options, right), 1) << right;
    ASSERT_TRUE(right.ends_with(reading.label));
    ASSERT_TRUE(reading.time.hour < 12 && reading.time.minute <= 50);
  }
}

TEST(SpatialClockRules, NeedlesRunInWholeSteps) {
  ClockQuestion question;
  question.hour = 2;
  question.minutes = 10;
  question.targetHour = 3.5f;
  question.targetMinutes = 25;
  // From 10 to 25 is 15 minutes, and the hour between adds a full turn of 60. The 450 degrees take
  // 11.25 seconds, or 40 degrees a second.
  EXPECT_FLOAT_EQ(MinuteRun(question).degrees, 75 * 6);
  EXPECT_FLOAT_EQ(MinuteRun(question).seconds, 11.25f);
  EXPECT_FLOAT_EQ(HourRun(question).degrees, 12 * 12);
}

TEST(ShapeRules, OneShapeIsAloneAndTheOthersComeInEvenGroups) {
  const auto categories = Assets().Read<ShapeCategoryContainer>(kShapeCategoriesFile);
  Random random(1);
  std::set<int> sizes;
  for (int draw = 0; draw < kDraws; ++draw) {
    const OddOneOut question = MakeOddOneOut(categories, random);
    const int count = Count(question.shapes);
    sizes.insert(count);
    std::map<std::string, int> groups;
    for (const std::string& shape : question.shapes) ++groups[shape];
    // Taking the odd shape out of the map leaves just the other groups for the checks below.
    ASSERT_EQ(groups.extract(question.shapes[question.odd]).mapped(), 1);
    ASSERT_EQ(Count(groups), 3);
    // Keeps each group within two thirds of an even share. With 9 shapes, 8 are left for three
    // groups: sizes 2 and 3 pass, but 4 gives 12 − 8 = 4 and fails.
    for (const auto& [shape, size] : groups) ASSERT_LE(std::abs(3 * size - (count - 1)), 2);
    ASSERT_EQ(Count(std::set(question.places.begin(), question.places.end())), count);
  }
  EXPECT_THAT(sizes, ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15));
}

TEST(TicTokRules, AnEmojiGridIsNeverEmpty) {
  Random random(1);
  for (int draw = 0; draw < kDraws; ++draw) ASSERT_FALSE(MakeEmojiGrid(random).targets.empty());
}

TEST(TicTokRules, TheOddShadeOfEveryColourCanBeSeen) {
  for (const Color base : Assets().Read<TicTokDataBase>(kTicTokFile).cellColorsList) {
    // The odd shade may be lighter or darker, so only the size of the difference counts.
    EXPECT_GT(std::abs(OddShade(base).Lightness() - base.Lightness()), 0.08f);
  }
}

}  // namespace
}  // namespace nook::puzzles
