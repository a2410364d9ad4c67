#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace nook::assessment {

inline constexpr char kAlphabetFile[] = "levels/assessment/alphabet_sequence.json";

/// A stream of letters, the sequence to be picked out of it, and how far that has come.
struct AlphabetSequenceData {
  std::string instructionMessage;
  std::string question;
  std::string CorrectSequenceAlphabet;
  int count = 0;

  static AlphabetSequenceData FromJson(const Json& json);

  bool CheckComplete() const;
  bool IsNext(char letter) const;
  /// Moves the sequence on if that is its next letter.
  bool checkAnswer(char matchCharacter);
};

struct AlphabetSequenceDataContainer {
  std::string instructionMessage;
  /// The first is played.
  std::vector<AlphabetSequenceData> AlphabetsData;

  static AlphabetSequenceDataContainer FromJson(const Json& json);
};

}  // namespace nook::assessment
