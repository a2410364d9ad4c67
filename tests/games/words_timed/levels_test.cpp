// Runs every shipped level's hints through its game's own judge: following them must never lose.

#include <gtest/gtest.h>

#include <set>

#include "core/catalogue/level_counts.h"
#include "core/words/lexicon.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/alphabet_treasures/rules.h"
#include "games/words_timed/anagram_grid/level.h"
#include "games/words_timed/continuous_words/rules.h"
#include "games/words_timed/crosswords/rules.h"
#include "games/words_timed/letter_change/rules.h"
#include "games/words_timed/name_the_child/rules.h"
#include "games/words_timed/nine_words/rules.h"
#include "games/words_timed/rhyme_time/level.h"
#include "games/words_timed/rows_and_columns/rules.h"
#include "games/words_timed/volvograms/level.h"
#include "games/words_timed/vowel_words/rules.h"
#include "games/words_timed/word_flow/rules.h"
#include "games/words_timed/words_in_words/rules.h"

namespace nook::words_timed {
namespace {

class TimedLevels : public testing::Test {
 protected:
  /// Calls `check(level, hints)` for each level, of which there must be `count`.
  template <class Data, class Check>
  void ForEach(int count, Check check) {
    // A wrong count leaves this method before the loop, so no level is loaded by an index that may
    // not exist.
    ASSERT_EQ(CountJsonItems(assets_, Data::kFile.path, Data::kFile.list), count);
    for (int index = 0; index < count; ++index) {
      SCOPED_TRACE(fmt::format("level {}", index));
      const auto [level, hints] = TimedLevel<Data>::Load(assets_, index);
      check(level, hints);
    }
  }

  const WordList& List(DictionaryType type) { return lexicon_.List(DictionaryPath(type)); }
  const WordList& General() { return lexicon_.General(); }

 private:
  // The lexicon is built from the assets, and members are initialised in the order of declaration,
  // so this one has to come first.
  Assets assets_;
  Lexicon lexicon_{assets_};
};

TEST_F(TimedLevels, RowsAndColumns) {
  ForEach<RowsAndColomnsData>(30, [&](auto& level, auto& hints) {
    EXPECT_TRUE(AllRowsAreWords(level, hints.All(), General()));
  });
}

TEST_F(TimedLevels, RhymeTime) {
  ForEach<RymeTimeData>(15, [&](auto& level, auto& hints) {
    const MarkerGrid grid = level.Grid();
    EXPECT_TRUE(grid.IsSolvedBy(hints.All()));
    // Collects one letter from each row, taken from the grey box's column, and the letters read
    // downwards must form a word too. Each row also needs exactly as many hints as it has slots,
    // or a hint would land in the wrong place.
    std::string green;
    for (int row = 0; row < grid.rows(); ++row) {
      EXPECT_EQ(hints.OptionsAt(row).size(), grid.SlotsOfRow(row).size());
      green += level.table.At(level.greyBoxIndex, row);
    }
    EXPECT_TRUE(General().Contains(green)) << green;
  });
}

TEST_F(TimedLevels, WordFlow) {
  ForEach<WordFlowData>(30, [&](auto& level, auto& hints) {
    EXPECT_TRUE(AllFlowWordsExist(level, hints.All(), General()));
    // Each row owns two hint rows, the left part at 2 * row and the right part at 2 * row + 1: row
    // 1 uses hint rows 2 and 3.
    for (int row = 0; row < Count(level.questionData); ++row) {
      EXPECT_EQ(Count(hints.OptionsAt(2 * row)), level.questionData[row].left_slots);
      EXPECT_EQ(Count(hints.OptionsAt(2 * row + 1)), level.questionData[row].right_slots);
    }
  });
}

TEST_F(TimedLevels, Volvograms) {
  ForEach<VolvogramData>(15, [&](auto& level, auto& hints) {
    // The hints hold one row for each question, equal to its stored answers, and a separate row at
    // kGridHints that solves the grid.
    for (int question = 0; question < Count(level.questionData); ++question) {
      EXPECT_EQ(hints.OptionsAt(question), level.questionData[question].answers);
      for (auto& word : hints.OptionsAt(question)) EXPECT_TRUE(General().Contains(word)) << word;
    }
    EXPECT_TRUE(level.Grid().IsSolvedBy(hints.OptionsAt(VolvogramData::kGridHints)));
  });
}

TEST_F(TimedLevels, NameTheChild) {
  ForEach<MarriedWithChildernData>(20, [&](auto& level, auto& hints) {
    int number = 0;
    for (const auto& question : level.marriedWithChildernQuestions) {
      // The hint rows follow the order of the questions, one letter to a hint, so joining them
      // gives the whole name. It is judged against the list for the question's gender, which the
      // level's text must also mention.
      const std::string name = Join(hints.OptionsAt(number++), "");
      EXPECT_EQ(Count(name), MarriedWithChildernData::kNameLength);
      EXPECT_TRUE(IsChildName(question, name, List(NamesOf(question.genderType)))) << name;
      EXPECT_TRUE(
          Contains(level.question, question.genderType == GenderType::Male ? "boy" : "girl"));
    }
  });
}

TEST_F(TimedLevels, ContinuousWords) {
  ForEach<ContinuousWordsData>(30, [&](auto& level, auto& hints) {
    // Checks both directions: the hinted answer is accepted, and the question as it is shown,
    // which is the answer without its spaces, is not. GO ON would be asked as GOON.
    EXPECT_TRUE(ReadsAsAnswer(level, hints.AnswerAt(0)));
    EXPECT_FALSE(ReadsAsAnswer(level, level.question));
    EXPECT_EQ(ReplaceAll(level.answerOption, " ", ""), level.question);
  });
}

TEST_F(TimedLevels, WordsInWords) {
  ForEach<WordsinWordsData>(30, [&](auto& level, auto& hints) {
    EXPECT_TRUE(MostRowsAreRight(level, hints.All()));
    for (int row = 0; row < Count(level.Characters); ++row) {
      // Puts every little word of the level into the row's gap. Comparing the two truth values
      // demands a real word for the row's own answer and no real word for the others, so a row has
      // a single solution.
      const std::string pattern = Join(level.Characters[row].characterData, "");
      for (const std::string& little : level.littleWords) {
        const std::string word = ReplaceAll(pattern, CharacterData::kGap, little);
        EXPECT_EQ(General().Contains(word), little == hints.AnswerAt(row)) << word;
      }
    }
  });
}

TEST_F(TimedLevels, AnagramGrid) {
  ForEach<AnagramGridData>(
      30, [&](auto& level, auto& hints) { EXPECT_TRUE(level.Grid().IsSolvedBy(hints.All())); });
}

TEST_F(TimedLevels, Crosswords) {
  ForEach<XWordsData>(30, [&](auto& level, auto& hints) {
    EXPECT_TRUE(DiagonalsAreRight(level, hints.All()));
    // The diagonals alone would let wrong letters pass elsewhere. The hints must also use exactly
    // the letters of the level's words, each as often as it occurs there.
    EXPECT_TRUE(std::ranges::is_permutation(Join(hints.All(), ""), Join(level.words, "")));
  });
}

TEST_F(TimedLevels, AlphabetTreasures) {
  ForEach<AlphabetTeasuresData>(20, [&](auto& level, auto& hints) {
    int number = 0;
    for (const auto& question : level.QuestionsData) {
      const Texts answers = hints.OptionsAt(number++);
      // The set drops repeated hints, so there must be enough different answers to fill the
      // question. Answers beyond that number are judged as well.
      EXPECT_GE(Count(std::set(answers.begin(), answers.end())), question.TotalWord);
      for (const std::string& answer : answers) {
        // Sentences are judged without a dictionary, words against the one their question names.
        // Answers are put in capitals before judging.
        EXPECT_EQ(question.questionType == AlphabetTeasure::SENTENCE
                      ? JudgeSentence(ToUpper(answer))
                      : JudgeWord(question, ToUpper(answer), List(question.dictionary)),
                  Ruling::kAccepted)
            << answer;
      }
    }
  });
}

TEST_F(TimedLevels, VowelWords) {
  ForEach<VowelWordsData>(20, [&](auto& level, auto& hints) {
    for (int number = 0; number < Count(level.Questions); ++number) {
      const VowelWordsQuestion& question = level.Questions[number];
      // Here answerOption is the number of fields to fill, and each field has a hint of its own.
      for (int field = 0; field < question.answerOption; ++field) {
        EXPECT_TRUE(
            IsVowelWord(level, hints.OptionAt(number, field), List(question.dictionaryType)));
      }
    }
  });
}

TEST_F(TimedLevels, NineWords) {
  // Takes no hints. Instead the whole general list is searched for at least one word that fits
  // each field, taken on its own; the search stops at the first match.
  ForEach<NineWordsData>(15, [&](auto& level, auto&) {
    ASSERT_EQ(Count(level.wordsData), 9);
    for (int field = 0; field < 9; ++field) {
      EXPECT_TRUE(std::ranges::any_of(General(), [&](std::string_view word) {
        return FitsField(level, field, std::string(word));
      }));
    }
  });
}

TEST_F(TimedLevels, LetterChange) {
  ForEach<LetterChangeLevelData>(30, [&](auto& level, auto& hints) {
    // The worked examples shown to the player must obey the same rule as the questions.
    for (const auto& example : level.exampleQuestion) {
      EXPECT_TRUE(IsLetterChange(example, example.answer, General()));
    }
    for (int set = 0; set < Count(level.letterChangeQuestionsContainer); ++set) {
      // Hints are numbered within their set, so the count starts again at 0 for each one and moves
      // on with every word.
      int place = 0;
      for (const auto& word : level.letterChangeQuestionsContainer[set].letterChangeQuestions) {
        EXPECT_TRUE(IsLetterChange(word, hints.OptionAt(set, place++), General())) << word.question;
      }
    }
  });
}

}  // namespace
}  // namespace nook::words_timed
