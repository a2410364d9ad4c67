/*
 * Tracks how much of a target sequence has been picked out of a stream of letters, and rejects
 * streams in which it cannot be completed.
 */
#include "assessment/alphabet_sequence/level.h"

#include "engine/base/lists.h"

namespace nook::assessment {

AlphabetSequenceData AlphabetSequenceData::FromJson(const Json& json) {
  const AlphabetSequenceData data{json.Get<std::string>("instructionMessage"),
                                  json.Get<std::string>("question"),
                                  json.Get<std::string>("CorrectSequenceAlphabet")};
  Require(!data.CorrectSequenceAlphabet.empty(), "the target sequence is empty");
  // Plays the stream on a copy, so the returned data still has a count of 0. For the target AB,
  // the stream BAB passes, while BA stops at a count of 1 and is refused.
  AlphabetSequenceData trial = data;
  for (const char letter : data.question) trial.checkAnswer(letter);
  Require(trial.CheckComplete(), "the stream does not hold the target sequence");
  return data;
}

bool AlphabetSequenceData::CheckComplete() const { return count >= Count(CorrectSequenceAlphabet); }

bool AlphabetSequenceData::IsNext(char letter) const {
  // The first test keeps count within the sequence when it is used as an index.
  return !CheckComplete() && CorrectSequenceAlphabet[count] == letter;
}

bool AlphabetSequenceData::checkAnswer(char matchCharacter) {
  if (!IsNext(matchCharacter)) return false;
  ++count;
  return true;
}

AlphabetSequenceDataContainer AlphabetSequenceDataContainer::FromJson(const Json& json) {
  const AlphabetSequenceDataContainer data{
      json.Get<std::string>("instructionMessage"),
      json.Get<std::vector<AlphabetSequenceData>>("AlphabetsData")};
  Require(!data.AlphabetsData.empty(), "there is no stream of letters");
  return data;
}

}  // namespace nook::assessment
