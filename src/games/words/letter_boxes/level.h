#pragma once

#include "games/words/plain/level.h"

namespace nook::words {

/// A box with a letter in each corner.
struct LetterBoxesQuestion {
  static constexpr int kCorners = 4;
  static LetterBoxesQuestion FromJson(const Json& json);
  Json ToJson() const;

  /// Top left, top right, bottom left, bottom right.
  Texts question;
};

/// Boxes that hide words: each word takes one letter from every box, from left to right.
struct LetterBoxesData : LevelTexts {
  static constexpr LevelFile kFile{"levels/letter_boxes.json", "letterBoxesDatas"};
  static LetterBoxesData FromJson(const Json& json);
  Json ToJson() const;

  /// Whether a word in capitals can be read from the boxes, answer or not.
  bool CanRead(std::string_view word) const;

  std::vector<LetterBoxesQuestion> questionDatas;
  Texts answers;
};

}  // namespace nook::words
