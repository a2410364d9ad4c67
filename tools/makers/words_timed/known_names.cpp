#include "makers/words_timed/known_names.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace nook::makers {

KnownNames::KnownNames(const Workshop& workshop) {
  const std::map<std::string, DictionaryType> kinds = {{"boys", DictionaryType::BoysNames},
                                                       {"girls", DictionaryType::GirlsNames},
                                                       {"places", DictionaryType::PlacesNames}};
  for (const Texts& record :
       workshop.ReadMaterialRecords("words_timed/material/known_names.txt", 2)) {
    for (const std::string& name : SplitWords(record[1]))
      names_[kinds.at(record[0])].push_back(name);
  }
}

bool KnownNames::Knows(DictionaryType kind, std::string_view name) const {
  return std::ranges::any_of(Of(kind),
                             [&](auto& known) { return ToLower(known) == ToLower(name); });
}

}  // namespace nook::makers
