/*
 * Spells out the words of a board from its slot letters and looks them up in the word list. The
 * letters are used up in a single pass, so they must come row by row, left before right, as the
 * board numbers its slots.
 */
#include "games/words_timed/word_flow/rules.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace nook::words_timed {

Texts FlowWords(const WordFlowData& level, const Texts& letters) {
  // Shared by all calls of take, so each run starts where the last one ended: with 2 left slots
  // and 1 right slot, the first row takes letters 0 and 1, then letter 2.
  int next = 0;
  const auto take = [&](int count) {
    std::string run;
    for (const int end = next + count; next < end; ++next) {
      // A slot without a letter gives "*", so the word keeps its length and later slots keep their
      // places.
      run += IsIndex(letters, next) && !letters[next].empty() ? letters[next] : "*";
    }
    return run;
  };
  Texts words;
  for (const QuestionData& row : level.questionData) {
    // The middle letter is the first row's for every row, since the board shows just one.
    words.push_back(row.first_letter + take(row.left_slots) + level.middle_letter());
    words.push_back(level.middle_letter() + take(row.right_slots) + row.last_letter);
  }
  return words;
}

bool AllFlowWordsExist(const WordFlowData& level, const Texts& letters, const WordList& words) {
  for (const std::string& word : FlowWords(level, letters)) {
    if (words.Contains(word)) continue;
    Log::Info("word ={} didnot exists in dic", word);
    return false;
  }
  return true;
}

}  // namespace nook::words_timed
