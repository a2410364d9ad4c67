/*
 * Checks the scoring rules and the item orders directly, without starting the program. Runs of
 * answers are written as texts of R and W, which Answers turns into score entries to feed the
 * staircase, the walk over items and the failure rule. The staircase reads the digit span file
 * that ships, so a change to that table can change the lengths expected here.
 */
#include <gmock/gmock.h>

#include "assessment/arithmetic/rules.h"
#include "assessment/digit_span/rules.h"
#include "assessment/object_match/rules.h"
#include "assessment/word_list/level.h"
#include "engine/base/assets.h"

namespace nook::assessment {
namespace {

using ::testing::ElementsAre;

/// From a text such as "RWR".
std::vector<ScoreEntry> Answers(std::string_view marks) {
  std::vector<ScoreEntry> entries;
  // A mark other than R counts as wrong.
  for (const char mark : marks) entries.push_back({mark == 'R'});
  return entries;
}

TEST(ScoreLevel, NamesTheBandOnEachSideOfItsBounds) {
  // The pairs sit on both sides of a bound: 86 is still CHALLENGING and 85 already STRENUOUS.
  // Scores above 103 or below 0 have no band and give an empty text.
  const std::pair<int, const char*> cases[] = {{104, ""},
                                               {103, "CHALLENGING "},
                                               {86, "CHALLENGING "},
                                               {85, "STRENUOUS "},
                                               {63, "STRENUOUS "},
                                               {62, "SLIGHTLY STRENUOUS "},
                                               {44, "MODERATE "},
                                               {26, "MODERATE "},
                                               {25, "EASY"},
                                               {0, "EASY"},
                                               {-1, ""}};
  for (const auto& [score, band] : cases) EXPECT_EQ(ScoreLevel(score, kUsualBands), band) << score;
  EXPECT_EQ(ScoreLevel(0, kRecallBands), "");
}

TEST(ScoreLevel, DigitSpanGoesBySecondsPerDigitAndNeedsARightAnswer) {
  EXPECT_EQ(DigitSpanLevel({2, 220}, 5, false), "EASY");
  // Same score, time and count as above; the last argument alone moves the result from EASY to
  // MODERATE. With a score of 0 there is no level, however short the time.
  EXPECT_EQ(DigitSpanLevel({2, 220}, 5, true), "MODERATE ");
  EXPECT_EQ(DigitSpanLevel({0, 12}, 5, false), "");
}

TEST(Totals, CountEveryTimeButOnlyRightAnswersAndShowNoStrayDigits) {
  // The wrong answers add their time but no score: 99 times 1.01 is 99.99, and 2.22 more makes
  // 102.21. Summing floats leaves a small error, which the text must not show.
  std::vector<ScoreEntry> entries(99, {false, 1.01f});
  entries.push_back({true, 2.22f});
  const Totals totals = Totals::Of(entries);
  EXPECT_EQ(totals.score, 1);
  EXPECT_EQ(SecondsText(totals.responseTime), "102.21");
}

TEST(Staircase, FollowsTheAnswersUntilItLeavesTheTable) {
  const auto data = Assets().Read<ForwardBackwardNumber>(kDigitSpanFile);
  const auto lengths = [&](bool backward, std::string_view marks) {
    Staircase staircase(data, backward);
    std::string seen;
    for (const ScoreEntry& answer : Answers(marks)) {
      seen += std::to_string(staircase.digits().size());
      staircase.Move(answer.isTrue);
    }
    EXPECT_FALSE(staircase.IsOnTable()) << marks;
    return seen;
  };
  // Forward starts at five digits and backward at four. A right answer moves one longer and a
  // wrong one shorter, until no row is left. Going to and fro ends too, after four visits to each
  // length.
  EXPECT_EQ(lengths(false, "RRRRR"), "56789");
  EXPECT_EQ(lengths(true, "WWW"), "432");
  EXPECT_EQ(lengths(false, "RWRWRWRW"), "56565656");
}

TEST(ItemWalk, AsksEachItemOnceInAnOrderThatFollowsTheAnswers) {
  const struct {
    const char* marks;
    const char* order;
    bool failed;
  } cases[] = {
      {"RRRRRRRRRR", "4567890123", false}, {"WRRRRRRRRR", "4356789012", false},
      {"RRRRRWWRRR", "4567893201", false}, {"WWW", "432", true},
      {"RWRWRW", "453627", true},          {"WWRRRRRRRW", "4325678901", true},
  };
  for (const auto& [marks, order, failed] : cases) {
    ItemWalk walk(10);
    std::string asked;
    for (const ScoreEntry& answer : Answers(marks)) {
      // value() throws if the walk has ended before the marks run out.
      asked += std::to_string(walk.item().value());
      walk.AddScore(answer);
    }
    EXPECT_EQ(asked, order);
    EXPECT_EQ(walk.item(), std::nullopt) << marks;
    EXPECT_EQ(walk.failed(), failed) << marks;
  }
}

TEST(ObjectMatchRules, OnlyFourWrongInARowFail) {
  EXPECT_FALSE(HasFailedMatching(Answers("WWW")));
  // Six are wrong here, but the right one between them starts the count again.
  EXPECT_FALSE(HasFailedMatching(Answers("WWWRWWW")));
  EXPECT_TRUE(HasFailedMatching(Answers("WWWRWWWW")));
}

TEST(ObjectMatchRules, AFigureIsOddOnlyWhenAllOthersAgree) {
  const auto odd_shape = [](const std::vector<std::string>& shapes) {
    std::vector<ObjectMatchSprite> figures;
    for (const std::string& shape : shapes) figures.push_back({shape, kBlack});
    return OddFigure(figures, Attribute::kShape);
  };
  EXPECT_EQ(odd_shape({"star", "star", "star", "heart"}), 3);
  // Neither two pairs nor two strangers beside a pair leave a single figure that stands out.
  EXPECT_EQ(odd_shape({"star", "star", "heart", "heart"}), std::nullopt);
  EXPECT_EQ(odd_shape({"cross", "star", "star", "heart"}), std::nullopt);
}

TEST(WordListAuthoring, ConvertsAndTrimsTheAnswers) {
  WordList list;
  list.answers = {" cAT ", "dog"};
  list.ConverFirstLetterCapital();
  EXPECT_THAT(list.answers, ElementsAre("Cat", "Dog"));
}

}  // namespace
}  // namespace nook::assessment
