/*
 * Loads a word list on the first request for its path and answers later requests from the map.
 */
#include "core/words/lexicon.h"

#include "engine/base/assets.h"

namespace nook {

const WordList& Lexicon::List(std::string_view path) {
  auto list = lists_.find(path);
  if (list == lists_.end()) list = lists_.emplace(path, assets_.ReadText(path)).first;
  // Tested on every call, because an empty list is already in the map by now.
  Require(list->second.size() > 0, "{}: the word list is empty", path);
  return list->second;
}

}  // namespace nook
