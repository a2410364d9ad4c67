/*
 * Picks the name list for a gender and tests a name in two steps, letters first, so the log tells
 * which one failed.
 */
#include "games/words_timed/name_the_child/rules.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {

DictionaryType NamesOf(GenderType gender) {
  return gender == GenderType::Male ? DictionaryType::BoysNames : DictionaryType::GirlsNames;
}

bool IsChildName(const MarriedWithChildernQuestions& question, std::string_view name,
                 const WordList& names) {
  // The names are pooled: PAUL and ANNA give PAULANNA, which has the letters for LUNA.
  if (!CheckSameLetter(Join(question.parentNames, ""), name)) {
    Log::Debug("Letters are Not Same");
    return false;
  }
  const bool known = names.Contains(name);
  if (!known) Log::Debug("name didnot exist in dictionary");
  return known;
}

}  // namespace nook::words_timed
