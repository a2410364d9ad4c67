#include "assessment/alphabet_sequence/level.h"
#include "makers/assessment/write_checked.h"

namespace nook::makers {
namespace {

constexpr std::string_view kTarget = "ABCDEFGHIJKL";
/// Mostly letters of the sequence itself, which tempt more than the others.
constexpr std::string_view kFillers = "ABCDEFGHIJKLMNPRST";
/// Each target comes a second time before the next one does, so that a miss can be made good.
constexpr int kShowings = 2;
constexpr int kMostFillers = 3;

void AddFillers(Random& random, std::string& stream, char target) {
  for (int left = random.Range(1, kMostFillers + 1); left > 0;) {
    const char letter = random.Pick(kFillers);
    // The letter after the target would be a right answer before its time.
    if (letter == target || letter == target + 1 || stream.ends_with(letter)) continue;
    stream += letter;
    --left;
  }
}

void MakeAlphabetSequence(Workshop& workshop) {
  std::string stream;
  for (const char target : kTarget) {
    for (int showing = 0; showing < kShowings; ++showing) {
      AddFillers(workshop.random(), stream, target);
      stream += target;
    }
  }
  const Json data = Json::Object(
      {{"instructionMessage",
        "Find the letters from A to L in order. Press Check on A, then wait for B, then for C, and "
        "so on."},
       {"question", stream},
       {"CorrectSequenceAlphabet", kTarget}});
  WriteChecked<assessment::AlphabetSequenceDataContainer>(
      workshop, assessment::kAlphabetFile,
      Json::Object({{"instructionMessage",
                     "Letters flash by, one a second. Press Check once when you see the letter "
                     "that you are waiting for.\n\nA press on any other letter is wrong. If you "
                     "miss yours, keep waiting: it comes once more."},
                    {"AlphabetsData", Json::Array().Push(data)}}));
}

const Maker kMaker("assessment_alphabet_sequence", MakeAlphabetSequence);

}  // namespace
}  // namespace nook::makers
