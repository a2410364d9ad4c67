#include "games/words_timed/name_the_child/rules.h"

#include "engine/base/strings.h"
#include "games/words_timed/common/letters.h"

namespace nook::words_timed {

DictionaryType NamesOf(GenderType gender) {
  return gender == GenderType::Male ? DictionaryType::BoysNames : DictionaryType::GirlsNames;
}

bool IsChildName(const MarriedWithChildernQuestions& question, std::string_view name,
                 const WordList& names) {
  return CheckSameLetter(Join(question.parentNames, ""), name) && names.Contains(name);
}

}  // namespace nook::words_timed
