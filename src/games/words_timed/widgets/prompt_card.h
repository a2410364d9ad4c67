#pragma once

#include <string>

#include "games/words_timed/common/dictionary.h"
#include "ui/surfaces.h"

namespace nook::words_timed {

/// What a typed game asks for: a picture, and the question beside it.
class PromptCard : public ui::Card {
 public:
  PromptCard(DictionaryType kind, std::string question);
};

}  // namespace nook::words_timed
