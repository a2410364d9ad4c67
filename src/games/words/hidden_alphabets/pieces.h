#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/words/quiz/pieces.h"

namespace nook::words {

/// A word with one letter hidden. It is blank until its turn comes.
class WordBox : public ui::Tile {
 public:
  WordBox(std::string word, int hidden_place);

  char hidden_letter() const { return word_[hidden_place_]; }
  /// Shows the word with its gap.
  void Ask();
  void ShowHint();
  /// Puts the letter into the gap, where it stays, and tells whether it was the hidden one.
  bool Answer(char letter);

 private:
  std::string WordWith(std::string_view filling) const;

  std::string word_;
  int hidden_place_;
  ui::Mark& mark_;
};

/// The 26 letters as a QWERTY keyboard. A key is named "Key " followed by its letter.
class AlphabetKeys : public ui::Tray {
 public:
  /// Without `on_key` it is only a picture.
  explicit AlphabetKeys(float key_height, const std::function<void(char)>& on_key = {});

  /// In keyboard order.
  const std::vector<Node*>& keys() const { return keys_; }
  Node& key(char letter) const;

 private:
  std::vector<Node*> keys_;
};

}  // namespace nook::words
