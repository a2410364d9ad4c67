#pragma once

#include <map>

#include "games/words_timed/common/dictionary.h"
#include "makers/words_timed/level_book.h"

namespace nook::makers {

/// The boys, girls, places, creatures, fruits and vegetables that most players know. Levels pose
/// and hint at these; the games accept many more.
class KnownNames {
 public:
  explicit KnownNames(const Workshop& workshop);

  bool Has(DictionaryType kind) const { return names_.contains(kind); }
  const Texts& Of(DictionaryType kind) const { return names_.at(kind); }

 private:
  std::map<DictionaryType, Texts> names_;
};

}  // namespace nook::makers
