#pragma once

#include "core/kits/drag_and_drop.h"
#include "games/words_timed/frame/hint_record.h"

namespace nook::words_timed {

/// The letters A to Z, named "Letter A" and so on. A letter that is dragged out leaves a copy, and
/// is discarded unless it lands in a slot.
class LetterPalette : public ui::Tray {
 public:
  LetterPalette();
};

/// Words as groups of letter tiles, each of which goes back to its own place.
class WordTiles : public ui::Tray {
 public:
  explicit WordTiles(const Texts& words);
};

/// Whole words, one to a tile. A tile that comes back goes to the end.
class WordPool : public ui::Tray {
 public:
  explicit WordPool(const Texts& words);
};

}  // namespace nook::words_timed
