#pragma once

#include "core/kits/string_table.h"
#include "games/words/plain/level.h"

namespace nook::words {

/// A grid of letters whose shaded cells are an anagram of the answer.
struct LetterShuffleData : LevelTexts {
  /// One shaded cell. Outside the table it shades nothing.
  struct ShadedBoxes {
    static ShadedBoxes FromJson(const Json& json);
    Json ToJson() const;
    bool operator==(const ShadedBoxes&) const = default;

    int shadedColumnsIndex = 0;
    int shadedRowsIndex = 0;
  };

  static constexpr LevelFile kFile{"levels/letter_shuffle.json", "letterShuffleDatas"};
  static LetterShuffleData FromJson(const Json& json);
  Json ToJson() const;

  bool IsShaded(int column, int row) const { return Has(shadedBoxes, ShadedBoxes{column, row}); }
  /// In reading order.
  std::string ShadedLetters() const;

  StringTable table;
  /// The hint as shown, such as "5 letters".
  std::string wordLength;
  std::string answer;
  std::vector<ShadedBoxes> shadedBoxes;
};

}  // namespace nook::words
