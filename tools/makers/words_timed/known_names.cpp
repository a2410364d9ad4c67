/*
 * Sorts the names of a material file by dictionary type, which the first field of each record
 * selects and whose names the second field lists.
 */
#include "makers/words_timed/known_names.h"

#include "engine/base/strings.h"

namespace nook::makers {

KnownNames::KnownNames(const Workshop& workshop) {
  const std::map<std::string, DictionaryType> kinds = {
      {"boys", DictionaryType::BoysNames},
      {"girls", DictionaryType::GirlsNames},
      {"places", DictionaryType::PlacesNames},
      {"creatures", DictionaryType::CreatureDic},
      {"produce", DictionaryType::FruitsAndVegetableDic}};
  for (const Texts& record :
       workshop.ReadMaterialRecords("words_timed/material/known_names.txt", 2)) {
    for (const std::string& name : SplitWords(record[1])) {
      // Records of the same kind add to one list, and `at` throws on a kind that the table above
      // lacks.
      names_[kinds.at(record[0])].push_back(name);
    }
  }
}

}  // namespace nook::makers
