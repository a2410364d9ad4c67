// Hand-written sentences, with their blanks taken out.

#include "engine/base/strings.h"
#include "games/words_timed/continuous_words/rules.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

const LevelTexts kTexts{
    "The sentence has lost its spaces. Tap between two letters and type a space, until "
    "\"Dogscanswim\" reads \"Dogs can swim\".\n\n"
    "Then press Check. Every space, letter and capital must be right, or the level is lost.",
    "Put the spaces back into the sentence."};

void MakeContinuousWords(Workshop& workshop) {
  LevelBook<ContinuousWordsData> book;
  for (const Texts& record :
       workshop.ReadMaterialRecords("words_timed/material/sentences.txt", 1)) {
    // The untouched record is the answer and its spaceless copy the question, so "Dogs can swim"
    // is posed as "Dogscanswim".
    const ContinuousWordsData level{kTexts, ReplaceAll(record[0], " ", ""), record[0]};
    // A sentence of one word has no space to lose. Its question would equal its answer and the
    // level would need no move, so such a record must not get past this point.
    Require(!ReadsAsAnswer(level, level.question), "\"{}\" is solved from the start", record[0]);
    book.Add(level, HintLevelData::OfAnswers({level.answerOption}));
  }
  book.Write(workshop);
}

const Maker kMaker("continuous_words", MakeContinuousWords);

}  // namespace
}  // namespace nook::makers
