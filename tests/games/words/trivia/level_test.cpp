#include "games/words/trivia/level.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "engine/base/log.h"

namespace nook::words {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

TEST(TriviaReader, RemovesOnlyTheLabelAtTheStartOfALine) {
  const auto questions = SetDataIntoQuestions(
      "#Q Which one?\r\n^ Vitamin C tablets\r\nA Iron\r\nB Vitamin C tablets\r\nC A B\r\nD Zinc");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].currentQuestionData, "Which one?");
  EXPECT_EQ(questions[0].correctChoice, 1);
  EXPECT_THAT(questions[0].optionData,
              testing::ElementsAre("Iron", "Vitamin C tablets", "A B", "Zinc"));
}

TEST(TriviaReader, LeavesOutAQuestionWhoseAnswerIsNoOption) {
  LogCapture log;
  const auto questions = SetDataIntoQuestions(
      "#Q Bad?\n^ a\nA A\nB b\nC c\nD d\n\n#Q Good?\n^ d\nA a\nB b\nC c\nD d\n\n");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].correctChoice, 3);
  EXPECT_TRUE(log.Contains("Bad?"));
}

TEST(TriviaReader, RefusesAMisshapenText) {
  EXPECT_THROW(SetDataIntoQuestions("#Q Cut?\n^ a\nA a\nB b\n"), DataError);
  EXPECT_THROW(SetDataIntoQuestions("#Q Shifted?\nA a\nB b\nC c\nD d\n^ a\n"), DataError);
}

TEST(TriviaLevels, AreWholeBlocksOfDistinctQuestionsWithEvenlySpreadAnswers) {
  std::set<std::string> asked;
  for (int level = 0; level < TriviaDataContainer::CategoryCount(); ++level) {
    const TriviaData data = TriviaDataContainer::GetData(Assets(), level);
    SCOPED_TRACE(data.levelName);
    const size_t count = data.questionsData.size();
    EXPECT_GE(count, 30u);
    EXPECT_EQ(count % 10, 0u);
    std::array<size_t, 4> right_at{};
    for (const auto& [text, right, options] : data.questionsData) {
      EXPECT_TRUE(asked.insert(text).second) << text;
      EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4u) << text;
      ++right_at.at(right);
    }
    EXPECT_THAT(right_at, Each(AllOf(Ge(count / 5), Le(count / 3))));
  }
}

}  // namespace
}  // namespace nook::words
