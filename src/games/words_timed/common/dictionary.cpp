/*
 * Finds the word list file for a kind of word by searching a constant table, and throws for a kind
 * that has no row.
 */
#include "games/words_timed/common/dictionary.h"

#include "core/words/lexicon.h"
#include "engine/base/error.h"

namespace nook::words_timed {
namespace {

struct Dictionary {
  DictionaryType type;
  std::string_view path;
};

// The search compares types, so rows may stand in any order. None and PluralPropernounsverb have
// no row, and asking for either throws.
constexpr Dictionary kDictionaries[] = {
    {DictionaryType::BoysNames, "words/boys_names.txt"},
    {DictionaryType::GirlsNames, "words/girls_names.txt"},
    {DictionaryType::PlacesNames, "words/places.txt"},
    {DictionaryType::GeneralDic, dictionary::kGeneral},
    {DictionaryType::CreatureDic, "words/creatures.txt"},
    {DictionaryType::PluralDic, "dictionaries/plurals.txt"},
    {DictionaryType::FruitsAndVegetableDic, "words/fruits_and_vegetables.txt"},
    {DictionaryType::ThreeSyllableNoun, "dictionaries/three_syllable_nouns.txt"},
    {DictionaryType::ThreeSyllableAdjective, "dictionaries/three_syllable_adjectives.txt"},
    {DictionaryType::ThreeSyllableVerb, "dictionaries/three_syllable_verbs.txt"},
    {DictionaryType::ThreeSyllableAdverb, "dictionaries/three_syllable_adverbs.txt"},
    {DictionaryType::Nouns, "dictionaries/nouns.txt"},
};

}  // namespace

// The view returned points to constant text, so it stays valid after the call.
std::string_view DictionaryPath(DictionaryType type) {
  for (const Dictionary& dictionary : kDictionaries) {
    if (dictionary.type == type) return dictionary.path;
  }
  // The message gives the number, since that is what level files store: 4 for None, for example.
  throw DataError(fmt::format("there is no word list of kind {}", static_cast<int>(type)));
}

}  // namespace nook::words_timed
