// Couples whose letters spell several well-known four-letter names at first, and fewer later.

#include <algorithm>

#include "core/words/lexicon.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"
#include "games/words_timed/name_the_child/rules.h"
#include "makers/words_timed/known_names.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 20;
constexpr int kQuestions = 3;
constexpr int kMostChoices = 7;
constexpr int kFewestChoices = 2;
constexpr int kAttempts = 20000;

const LevelTexts kTexts{
    "Give each couple's child a four-letter name, using only letters from the parents' names: "
    "John and Mary could have a Nora. Letters may repeat, and a parent's own name counts.\n\n"
    "A name is judged at its fourth letter. If it is not in our list or uses another letter, "
    "the level is lost.",
    "Use the parents' letters; they may repeat."};

// Draws random couples until one suits the level, and remembers the names it has used across all
// levels.
class FamilyMaker {
 public:
  explicit FamilyMaker(Workshop& workshop)
      : random_(workshop.random()),
        known_(workshop),
        lexicon_(workshop.assets()),
        fresh_(random_) {}

  /// Adds a couple with `choices` known names for their child, and returns one of those.
  std::string AddCouple(GenderType gender, int choices, MarriedWithChildernData& level) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const MarriedWithChildernQuestions couple{
          {random_.Pick(known_.Of(DictionaryType::BoysNames)),
           random_.Pick(known_.Of(DictionaryType::GirlsNames))},
          gender};
      // A parent whose own name has four letters would give the answer away.
      const auto unfit = [&](auto& name) { return fresh_.IsUsed(name) || HasChildLength(name); };
      // Parents here never have four letters and children always do, so one set of used names
      // serves both without either blocking the other.
      if (std::ranges::any_of(couple.parentNames, unfit)) continue;
      const Texts names = ChildNames(couple);
      // The number must match exactly, since it sets how hard the question is. Names used before
      // still count, because the player may give them.
      if (Count(names) != choices) continue;
      // This marks the child as used. It comes back empty if every name was the child of an
      // earlier couple, and then another couple is drawn.
      const std::string child = fresh_.TryTake(names, HasChildLength);
      if (child.empty()) continue;
      // Parents are marked only when the couple is kept, so the failed attempts leave them free.
      for (const std::string& parent : couple.parentNames) fresh_.Use(parent);
      level.marriedWithChildernQuestions.push_back(couple);
      return child;
    }
    throw DataError(fmt::format("no couple has {} names for their child", choices));
  }

 private:
  static bool HasChildLength(const std::string& name) {
    return Count(name) == MarriedWithChildernData::kNameLength;
  }

  Texts ChildNames(const MarriedWithChildernQuestions& couple) {
    const WordList& accepted = lexicon_.List(DictionaryPath(NamesOf(couple.genderType)));
    Texts names = known_.Of(NamesOf(couple.genderType));
    // A name must be well known, have four letters and also pass the game's own test, so a hint is
    // never a name that the game would refuse.
    std::erase_if(names, [&](const std::string& name) {
      return !HasChildLength(name) || !IsChildName(couple, name, accepted);
    });
    return names;
  }

  Random& random_;
  KnownNames known_;
  Lexicon lexicon_;
  FreshWords fresh_;
};

void MakeNameTheChild(Workshop& workshop) {
  FamilyMaker families(workshop);
  LevelBook<MarriedWithChildernData> book;
  for (int number = 0; number < kLevels; ++number) {
    // Girls get the even levels and boys the odd ones, ten each.
    const GenderType gender = number % 2 == 0 ? GenderType::Female : GenderType::Male;
    // Falls from 7 to 2 in six steps of three or four levels. Level 3 gives 7 - 18 / 20 = 7, level
    // 4 gives 7 - 24 / 20 = 6, and level 19 gives 7 - 114 / 20 = 2. The + 1 lets the last levels
    // reach 2.
    const int choices = kMostChoices - (kMostChoices - kFewestChoices + 1) * number / kLevels;
    MarriedWithChildernData level{
        kTexts,
        gender == GenderType::Male ? "It's a boy! Name him." : "It's a girl! Name her.",
        {}};
    std::vector<Texts> hints;
    for (int question = 0; question < kQuestions; ++question) {
      // AddCouple appends its question to the level and returns the answer, so hints and questions
      // stay in the same order.
      hints.push_back(LettersOf(families.AddCouple(gender, choices, level)));
    }
    book.Add(level, HintLevelData::OfOptions(hints));
  }
  book.Write(workshop);
}

const Maker kMaker("name_the_child", MakeNameTheChild);

}  // namespace
}  // namespace nook::makers
