#pragma once

#include "games/words_timed/common/dictionary.h"
#include "games/words_timed/name_the_child/level.h"

namespace nook::words_timed {

DictionaryType NamesOf(GenderType gender);

/// Whether `name` takes all its letters from the parents' names and stands in `names`.
bool IsChildName(const MarriedWithChildernQuestions& question, std::string_view name,
                 const WordList& names);

}  // namespace nook::words_timed
