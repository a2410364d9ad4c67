/*
 * Turns a category's text file into quiz questions, and counts them for the level screen. A level
 * number picks a row of the category table, the row gives the file path, and the text found there
 * is parsed in blocks of seven lines. A block of the wrong shape fails the whole file with an
 * exception, while a question whose answer matches none of its options is just dropped. Counting
 * uses the same loading path as play, so the totals hold only questions that can be asked.
 */
#include "games/words/trivia/level.h"

#include <array>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace nook::words {
namespace {

struct Category {
  const char* name;
  const char* file;
  const char* icon;
};

// The position is the stored level number, so the order never changes.
constexpr std::array<Category, 21> kCategories{{
    {"Animals", "animals", "🦊"},
    {"Logical", "logical", "🧠"},
    {"Celebrities", "celebrities", "🌟"},
    {"Entertainment", "entertainment", "🎭"},
    {"Kids", "kids", "🧸"},
    {"General", "general", "💡"},
    {"Geography", "geography", "🧭"},
    {"History", "history", "🏺"},
    {"Hobbies", "hobbies", "🧶"},
    {"Humanities", "humanities", "🎨"},
    {"Literature", "literature", "📚"},
    {"Movies", "movies", "🎬"},
    {"Music", "music", "🎻"},
    {"Newest", "newest", "🚀"},
    {"Peoples", "peoples", "🤝"},
    {"Rated", "rated", "🏆"},
    {"Sci-Tech", "sci_tech", "🔬"},
    {"Sports", "sports", "⚽"},
    {"Television", "television", "📺"},
    {"Video Games", "video_games", "🎮"},
    {"World", "world", "🌍"},
}};

// One question, one answer, four options and one separator: 1 + 1 + 4 + 1. The parser reads the
// first six and steps over the seventh without looking at it.
constexpr int kLinesPerQuestion = 7;
constexpr std::array<std::string_view, 4> kOptionLabels{"A ", "B ", "C ", "D "};

// The index is tested first, so a text that stops in the middle of a block is reported as a bad
// line and not read past its end. The message counts lines from 1.
std::string AfterLabel(const std::vector<std::string>& lines, int index, std::string_view label) {
  Require(IsIndex(lines, index) && lines[index].starts_with(label),
          "trivia line {} should start with \"{}\"", index + 1, label);
  return lines[index].substr(label.size());
}

}  // namespace

std::vector<TriviaQuestion> SetDataIntoQuestions(std::string_view text) {
  // Empty lines at the end are dropped, or the loop would take them for the start of another
  // question and throw. The last separator may go with them: of 13 remaining lines, blocks start
  // at 0 and 7, and the second needs just 7 to 12.
  std::vector<std::string> lines = SplitLines(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  std::vector<TriviaQuestion> questions;
  for (int first = 0; first < Count(lines); first += kLinesPerQuestion) {
    int line = first;
    TriviaQuestion question;
    question.currentQuestionData = AfterLabel(lines, line++, "#Q ");
    const std::string answer = AfterLabel(lines, line++, "^ ");
    for (const std::string_view label : kOptionLabels) {
      question.optionData.push_back(AfterLabel(lines, line++, label));
    }
    // Labels are already cut off on both sides, so "^ Paris" matches "C Paris" and gives 2.
    question.correctChoice = IndexOf(question.optionData, answer);
    if (question.correctChoice < 0) {
      Log::Warning("trivia question \"{}\" is left out: \"{}\" is none of its options",
                   question.currentQuestionData, answer);
      // `line` belongs to this pass alone, so leaving early does not disturb the step to the next
      // block.
      continue;
    }
    questions.push_back(std::move(question));
  }
  return questions;
}

int TriviaDataContainer::CategoryCount() { return Count(kCategories); }

std::string TriviaDataContainer::PathOf(int level) {
  return fmt::format("levels/trivia/{}.txt", ItemAt(kCategories, level, "trivia category").file);
}

TriviaData TriviaDataContainer::GetData(const Assets& assets, int level) {
  const Category& category = ItemAt(kCategories, level, "trivia category");
  const std::string path = PathOf(level);
  TriviaData data{category.name, category.icon, SetDataIntoQuestions(assets.ReadText(path))};
  // A file whose questions were all left out is refused like an unreadable one, so loaded data has
  // at least one question.
  Require(!data.questionsData.empty(), "{} holds no questions", path);
  return data;
}

LevelCounts TriviaDataContainer::SetLevelInfo(const Assets& assets) {
  std::vector<LevelDataInfo> levels;
  int all_questions = 0;
  for (const Category& category : kCategories) {
    LevelDataInfo info{category.name, 0, category.icon};
    try {
      // The number of levels gathered so far is this category's own number. That holds only while
      // each pass pushes one entry, which is why a failed category is still pushed, with the 0 set
      // above.
      info.totalQuestions = Count(GetData(assets, Count(levels)).questionsData);
    } catch (const DataError& error) {
      Log::Error("trivia category {}: {}", category.name, error.what());
    }
    all_questions += info.totalQuestions;
    levels.push_back(std::move(info));
  }
  Log::Debug("----- Questions ----{}", all_questions);
  return LevelCounts::Categories(std::move(levels));
}

}  // namespace nook::words
