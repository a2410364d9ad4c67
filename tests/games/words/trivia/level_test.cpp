/*
 * Checks the reader of the trivia text format on small samples, then the shipped questions as a
 * whole. In a sample, a question is a #Q line, a ^ line with the answer's text, and four options
 * labelled A to D; the reader turns the answer into the index of the option that matches it. The
 * tests over all categories look for repeats and for patterns that would let a player guess the
 * right option without knowing it.
 */
#include "games/words/trivia/level.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace nook::words {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

// The samples put label letters inside the text: the C in "Vitamin C tablets" and the option "A B"
// must survive, and the carriage returns must go. The answer matches option B, which is index 1.
TEST(TriviaReader, RemovesOnlyTheLabelAtTheStartOfALine) {
  const auto questions = SetDataIntoQuestions(
      "#Q Which one?\r\n^ Vitamin C tablets\r\nA Iron\r\nB Vitamin C tablets\r\nC A B\r\nD Zinc");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].currentQuestionData, "Which one?");
  EXPECT_EQ(questions[0].correctChoice, 1);
  EXPECT_THAT(questions[0].optionData,
              testing::ElementsAre("Iron", "Vitamin C tablets", "A B", "Zinc"));
}

// The answer "a" does not match the option "A", since case counts. Such a question is logged and
// skipped while the next one is kept.
TEST(TriviaReader, LeavesOutAQuestionWhoseAnswerIsNoOption) {
  LogCapture log;
  const auto questions = SetDataIntoQuestions(
      "#Q Bad?\n^ a\nA A\nB b\nC c\nD d\n\n#Q Good?\n^ d\nA a\nB b\nC c\nD d\n\n");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].correctChoice, 3);
  EXPECT_TRUE(log.Contains("Bad?"));
}

// Unlike an answer that matches no option, a missing D line or an answer line after the options
// makes the reader throw.
TEST(TriviaReader, RefusesAMisshapenText) {
  EXPECT_THROW(SetDataIntoQuestions("#Q Cut?\n^ a\nA a\nB b\n"), DataError);
  EXPECT_THROW(SetDataIntoQuestions("#Q Shifted?\nA a\nB b\nC c\nD d\n^ a\n"), DataError);
}

TEST(TriviaLevels, AreWholeBlocksOfDistinctQuestions) {
  // Shared by all categories, so a question may not return in another category either.
  std::set<std::string> asked;
  for (int level = 0; level < TriviaDataContainer::CategoryCount(); ++level) {
    const TriviaData data = TriviaDataContainer::GetData(Assets(), level);
    SCOPED_TRACE(data.levelName);
    const size_t count = data.questionsData.size();
    EXPECT_GE(count, 30u);
    EXPECT_EQ(count % 10, 0u);
    for (const auto& [text, right, options] : data.questionsData) {
      EXPECT_TRUE(asked.insert(text).second) << text;
      EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4u) << text;
    }
  }
}

/// Whether the right option is longer than every other, in the characters that the player sees.
bool RightIsLongest(const TriviaQuestion& question) {
  const auto length = [&](int option) { return DecodeUtf8(question.optionData.at(option)).size(); };
  for (int option = 0; option < Count(question.optionData); ++option) {
    // A tie counts as not longest: with lengths 5, 7, 7 and 3, neither 7 stands out.
    if (option != question.correctChoice && length(option) >= length(question.correctChoice)) {
      return false;
    }
  }
  return true;
}

TEST(TriviaLevels, TellTheRightOptionNeitherByItsLengthNorByItsPlace) {
  int questions = 0;
  int longest_right = 0;
  int follows = 0;
  int repeats = 0;
  for (int level = 0; level < TriviaDataContainer::CategoryCount(); ++level) {
    const TriviaData data = TriviaDataContainer::GetData(Assets(), level);
    SCOPED_TRACE(data.levelName);
    const int count = std::ssize(data.questionsData);
    int longest_here = 0;
    std::array<int, 4> right_at{};
    for (int i = 0; i < count; ++i) {
      const TriviaQuestion& question = data.questionsData[i];
      longest_here += RightIsLongest(question);
      ++right_at.at(question.correctChoice);
      // The first question of a category has no predecessor, so 30 questions give 29 pairs.
      if (i > 0) {
        ++follows;
        repeats += question.correctChoice == data.questionsData[i - 1].correctChoice;
      }
    }
    EXPECT_LE(longest_here, count / 3);
    // For 30 questions, each place holds the right option 5 to 10 times.
    EXPECT_THAT(right_at, Each(AllOf(Ge(count / 6), Le(count / 3))));
    questions += count;
    longest_right += longest_here;
  }
  // Stricter than the limit for one category: at most a fifth overall, such as 120 of 600, against
  // a third above.
  EXPECT_LE(longest_right * 5, questions) << longest_right << " of " << questions;
  // Placed at random, the right option repeats the last one's place in 1 of 4 questions, with a
  // standard deviation near 1.8 points over some 600 of them; the band lies 4 of those on either
  // side, which a fair placement hardly ever leaves and one evened out by hand (16 %) does.
  const double repeat_percent = 100.0 * repeats / follows;
  EXPECT_THAT(repeat_percent, AllOf(Ge(18.0), Le(32.0)));
}

}  // namespace
}  // namespace nook::words
