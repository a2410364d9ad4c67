// Words that become another well-known word when one letter changes: at first in several ways,
// later in few.

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/letter_change/rules.h"
#include "makers/word_stock.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 30;
constexpr int kExamples = 2;

const LevelTexts kTexts{
    "Put a new letter in the underlined place to make another word: SAND can become SEND. The "
    "other letters may swap places or repeat, so DENS counts too.\n\n"
    "The words are judged as soon as all four boxes are full, and one wrong word loses the "
    "level.",
    "Put a new letter in the underlined place.\nThe other letters may swap or repeat."};

struct Stage {
  // Exclusive and counted from zero: the first stage covers levels 0 to 4, the second 5 to 11.
  int until_level;
  int letters;
  int sets;
  /// How many known words the change must be able to make.
  int choices;
};

// Words grow from three letters to six, while the known changes each must allow fall from three to
// one. The bounds must rise, since MakeLetterChange carries a single level number through the
// stages.
constexpr Stage kStages[] = {
    {5, 3, 2, 3}, {12, 4, 2, 3}, {18, 4, 2, 1}, {25, 5, 3, 1}, {kLevels, 6, 3, 1}};

// Keeps two memories: `fresh_` holds the posed words of all levels, `in_level_` the words and
// answers of the current one. An answer may therefore return in a later level.
class ChangeFinder {
 public:
  explicit ChangeFinder(Workshop& workshop)
      : random_(workshop.random()), stock_(workshop.assets()), fresh_(random_) {}

  /// Neither the word nor its answer comes elsewhere in the level, and no change makes a word that
  /// is unfit for a family.
  LetterChangeQuestions Find(const Stage& stage, int reach) {
    LetterChangeQuestions found;
    // The test fills `found` as it goes. Take stops at the first word that passes, so `found` then
    // describes the very word taken.
    fresh_.Take(stock_.Posable(stage.letters, stage.letters, reach), [&](const std::string& word) {
      // Each candidate gets one random place. If that place does not work, the word is passed over
      // without being marked as used.
      found = {word, "", random_.Index(word)};
      Texts answers = Changes(found, reach);
      // Answers already seen in this level go before the count, so `choices` is met by those still
      // free.
      std::erase_if(answers, [&](const std::string& answer) { return Has(in_level_, answer); });
      if (Count(answers) < stage.choices || Has(in_level_, word)) return false;
      found.answer = random_.Pick(answers);
      // The pattern shows the word with its changing letter blank: SAND at place 1 is looked up as
      // "S_ND".
      return !stock_.SuggestsScreened(std::string(word).replace(found.changeIndex, 1, "_"));
    });
    in_level_.insert(in_level_.end(), {found.question, found.answer});
    return found;
  }

  // Call this before the first Find of a level, or words of the level before would still be ruled
  // out.
  void StartLevel() { in_level_.clear(); }

 private:
  Texts Changes(const LetterChangeQuestions& word, int reach) const {
    Texts answers;
    std::string changed = word.question;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      // Just the one place varies, so the 26 letters give all the candidates. The word is in
      // capitals, as FreshWords hands it over.
      changed[word.changeIndex] = letter;
      if (stock_.IsPosable(changed, reach) && IsLetterChange(word, changed, stock_.general())) {
        answers.push_back(changed);
      }
    }
    return answers;
  }

  Random& random_;
  WordStock stock_;
  FreshWords fresh_;
  Texts in_level_;
};

void AddLevel(const Stage& stage, int reach, ChangeFinder& finder,
              LevelBook<LetterChangeLevelData>& book) {
  LetterChangeLevelData level{kTexts, {}, {}};
  finder.StartLevel();
  while (Count(level.exampleQuestion) < kExamples) {
    // Examples have at most four letters and need one known change. Find reads neither the level
    // bound nor the number of sets, so both are zero here.
    level.exampleQuestion.push_back(finder.Find({0, std::min(stage.letters, 4), 0, 1}, reach));
  }
  std::vector<Texts> hints(stage.sets);
  for (Texts& answers : hints) {
    auto& words = level.letterChangeQuestionsContainer.emplace_back().letterChangeQuestions;
    while (Count(words) < LetterChangeQuestionsContainer::kWords) {
      words.push_back(finder.Find(stage, reach));
      // The answer moves to the hints and is left blank in the level. The examples above keep
      // theirs.
      answers.push_back(std::exchange(words.back().answer, ""));
    }
  }
  book.Add(level, HintLevelData::OfOptions(hints));
}

void MakeLetterChange(Workshop& workshop) {
  ChangeFinder finder(workshop);
  LevelBook<LetterChangeLevelData> book;
  int number = 0;
  for (const Stage& stage : kStages) {
    for (; number < stage.until_level; ++number) {
      AddLevel(stage, ReachAt(number, kLevels, kFamiliar, kWellKnown), finder, book);
    }
  }
  book.Write(workshop);
}

const Maker kMaker("letter_change", MakeLetterChange);

}  // namespace
}  // namespace nook::makers
