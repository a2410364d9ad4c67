#pragma once

#include <string_view>

#include "core/words/word_list.h"

namespace nook::words_timed {

/// The kinds of word that a question can ask for. Level files store the number.
enum class DictionaryType {
  BoysNames,
  GirlsNames,
  PlacesNames,
  GeneralDic,
  None,
  CreatureDic,
  PluralDic,
  FruitsAndVegetableDic,
  ThreeSyllableNoun,
  ThreeSyllableAdjective,
  ThreeSyllableVerb,
  ThreeSyllableAdverb,
  PluralPropernounsverb,
  Nouns
};

/// The word list of a kind, for the Lexicon. Throws a DataError for a kind that has none.
std::string_view DictionaryPath(DictionaryType type);

}  // namespace nook::words_timed
