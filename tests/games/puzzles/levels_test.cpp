// The shipped levels are complete and fair, and damaged ones are refused.

#include <gmock/gmock.h>

#include <set>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "games/puzzles/analogy/level.h"
#include "games/puzzles/clock/level.h"
#include "games/puzzles/concentration/level.h"
#include "games/puzzles/math/rules.h"
#include "games/puzzles/picture_memory/level.h"
#include "games/puzzles/shapes/rules.h"
#include "games/puzzles/spatial_clock/rules.h"
#include "games/puzzles/spatial_grid/level.h"
#include "games/puzzles/tic_tok/level.h"

namespace nook::puzzles {
namespace {

using testing::SizeIs;

// The solver lists every choice that fits, and that list must be exactly the stored one. A
// question without a solution gives an empty list and an ambiguous one a longer list, so both
// fail.
template <class Question>
void ExpectOneSolutionEach(std::string_view file, std::vector<int> (*solve)(const Question&)) {
  const auto data = Assets().Read<SubLevelData<Question>>(file);
  EXPECT_THAT(data.LevelData, SizeIs(10)) << file;
  for (const auto& sub_level : data.LevelData) {
    for (const Question& question : sub_level.LevelData) {
      // The dumped question is the only hint to which entry of the file failed.
      EXPECT_EQ(solve(question), std::vector<int>{question.correctChoice}) << Json(question).Dump();
    }
  }
}

TEST(PuzzleLevels, EveryMathQuestionHasItsOneSolution) {
  // The solvers work from the question alone and the stored choice is only compared afterwards, so
  // a wrong key in the file shows up as well as an ambiguous question.
  ExpectOneSolutionEach(kCalculationFile, SolveCalculation);
  ExpectOneSolutionEach(kEliminateFile, SolveEliminate);
  ExpectOneSolutionEach(kOperatorsFile, SolveOperator);
  ExpectOneSolutionEach(kSequenceFile, SolveSequence);
}

TEST(PuzzleLevels, EveryShapePatternHasItsOneSolution) {
  EXPECT_THAT(Assets().Read<ShapeCategoryContainer>(kShapeCategoriesFile).categories, SizeIs(57));
  const auto patterns = Assets().Read<ShapeSequancesData>(kShapeSequenceFile).SequencePattern;
  // A lower bound, so patterns can be added without touching the test, whereas the number of
  // categories above is fixed.
  EXPECT_GE(Count(patterns), 40);
  for (const ShapePattern& pattern : patterns) {
    EXPECT_EQ(SolvePattern(pattern.symbols), std::vector{pattern.answer}) << pattern.symbols;
  }
}

TEST(PuzzleLevels, OneOptionAloneIsTheExactCopy) {
  int asked = 0;
  const auto data = Assets().Read<ConcentrationDataContainer>(kConcentrationFile);
  for (const ConcentrationData& level : data.concentrationData) {
    for (const auto& [text, options, right] : level.QuestionsData) {
      // Other questions of these levels have no original in their text to compare with.
      if (!Contains(text, "exact copy")) continue;
      ++asked;
      for (int i = 0; i < Count(options); ++i) {
        // The original stands in the text between two tags. Including the > and < demands a match
        // of the whole string, so an option that is merely a part of the original does not pass.
        EXPECT_EQ(Contains(text, ">" + options[i] + "<"), i == right) << text;
      }
    }
  }
  // If the wording in the file changed, the loop would skip every question and pass without
  // checking one.
  EXPECT_GT(asked, 0);
}

TEST(PuzzleLevels, SpatialClockNeedlesComeToRestAtTheRightOptionInTime) {
  for (const std::string_view file : {kSpatialClockFile, kSpatialClockTestFile}) {
    for (const ClockData& level : Assets().Read<ClockDataContainer>(file).ticTacDatas) {
      for (const ClockQuestion& question : level.clockQuestions) {
        // The needles are turned to their end position by calculation and read back as a time,
        // which must then be the text of the right option.
        const NeedleAngles needles = FinalAngles(question, level.clockLevelType);
        const ClockTime time = ReadNeedles(needles);
        // Levels that show a label have options with AM or PM, so the text must be built with it
        // to compare equal.
        EXPECT_EQ(question.options[question.CorrectChoice], ShowsLabel(level.clockLevelType)
                                                                ? time.Text(question.clock24Format)
                                                                : time.Text());
        // The remainder makes the comparison work across the top of the dial: 359 against 1 degree
        // is a difference of 358, which becomes −2 and lies within the 3 allowed.
        EXPECT_NEAR(std::remainder(needles.hour - time.Needles().hour, 360), 0, 3);
        EXPECT_LE(MinuteRun(question).seconds, 10);
      }
    }
  }
}

TEST(PuzzleLevels, NoAnalogyIsAskedTwiceInGameAndTest) {
  std::set<std::string> asked;
  for (const std::string_view file : {kAnalogyFile, kAnalogyTestFile}) {
    for (const auto& level : Assets().Read<ReasoningAnalogyDataContainer>(file).AnalogyData) {
      EXPECT_THAT(level.storyQuestionDatas, SizeIs(20));
      for (const auto& question : level.storyQuestionDatas) {
        // The gap to be filled is the last entry, and the loader refuses data where something
        // follows it.
        EXPECT_EQ(question.questionlist.back(), "?");
        asked.insert(Join(question.questionlist, ":"));
      }
    }
  }
  // The set drops repeats across both files, so 820 is reached only if the 41 levels of 20
  // questions have no analogy in common.
  EXPECT_THAT(asked, SizeIs(820));
}

// The score file keeps one question count for all levels of a game.
TEST(PuzzleLevels, AllLevelsOfAGameAreEquallyLong) {
  struct Game {
    std::string_view file, levels_key, questions_key;
    int levels, questions;
  };
  for (const Game& game : {Game{kConcentrationFile, "concentrationData", "QuestionsData", 20, 10},
                           {kPictureMemoryFile, "memoryCircleDatas", "questionDatas", 20, 5},
                           {kSpatialClockFile, "ticTacDatas", "clockQuestions", 12, 5},
                           {kSpatialGridFile, "ticTacDatas", "Tables", 10, 5},
                           {kSpatialGridTestFile, "ticTacDatas", "Tables", 2, 5}}) {
    // Read as plain JSON by key, so that one loop can count in files whose levels have different
    // types.
    const Json data = Assets().ReadJson(game.file);
    EXPECT_EQ(Count(data[game.levels_key].items()), game.levels) << game.file;
    for (const Json& level : data[game.levels_key].items()) {
      EXPECT_EQ(Count(level[game.questions_key].items()), game.questions) << game.file;
    }
  }
}

// Loads a shipped file as it is and again with one piece of text exchanged throughout. Only the
// second may throw, which ties the refusal to that change.
template <class Data>
void ExpectRefused(std::string_view file, std::string_view good, std::string_view bad) {
  const std::string text = Assets().ReadJson(file).Dump();
  // Without a match the replacement would change nothing. The pattern has to be written as Dump
  // prints it, with no space after the colon.
  ASSERT_TRUE(Contains(text, good)) << good;
  EXPECT_NO_THROW(Json::Parse(text).As<Data>()) << file;
  EXPECT_THROW(Json::Parse(ReplaceAll(text, good, bad)).As<Data>(), DataError) << bad;
}

TEST(PuzzleLevels, DataThatCouldCrashOrHangAScreenIsRefused) {
  constexpr std::string_view kFirst = R"("correctChoice":0)";
  // An index past the end of the options, which would be read out of range if the question were
  // ever shown.
  constexpr std::string_view kBeyond = R"("correctChoice":6)";
  ExpectRefused<MathSequenceData>(kSequenceFile, kFirst, kBeyond);
  ExpectRefused<EliminateTheNumberData>(kEliminateFile, kFirst, kBeyond);
  ExpectRefused<ConcentrationDataContainer>(kConcentrationFile, kFirst, kBeyond);
  ExpectRefused<MemoryCircleDataContainer>(kPictureMemoryFile, kFirst, kBeyond);
  // With each # gone the expression has no slot left for an operator.
  ExpectRefused<MathsPuzzleOperatorData>(kOperatorsFile, ",#,", ",+,");
  ExpectRefused<AscendingDescendingOrderData>(kOrderFile, R"(MaxCharacters":13)",
                                              R"(MaxCharacters":22)");
  ExpectRefused<ConcentrationDataContainer>(kConcentrationFile, R"(Logics":2)", R"(Logics":3)");
  // Puts an entry after the question mark, which has to be the last.
  ExpectRefused<ReasoningAnalogyDataContainer>(kAnalogyTestFile, R"("?")", R"("?","!")");
  ExpectRefused<ShapeCategoryContainer>(kShapeCategoriesFile, R"("⛵","🛶",)", "");
  ExpectRefused<ShapeSequancesData>(kShapeSequenceFile, "*,0", "*");
  ExpectRefused<ShapeSequancesData>(kShapeSequenceFile, "*0", "*7");
  ExpectRefused<ClockPuzzleDataBase>(kClockFile, R"(Question":10)", R"(Question":0)");
  ExpectRefused<ClockDataContainer>(kSpatialClockFile, R"(Sprite":2)", R"(Sprite":3)");
  ExpectRefused<TicTacDataContainer>(kSpatialGridFile, "*", "-");
  ExpectRefused<TicTokDataBase>(kTicTokFile, R"(CellsCount":3)", R"(CellsCount":82)");
  // The last two characters are not hexadecimal digits, so the text is no colour.
  ExpectRefused<TicTokDataBase>(kTicTokFile, "#7f2020", "#7f20zz");
}

}  // namespace
}  // namespace nook::puzzles
