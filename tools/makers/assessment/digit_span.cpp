/*
 * Draws two separate 8 by 8 tables of random digit strings, one to be typed as shown and one in
 * reverse, and writes them with their instructions as one JSON file. The strings grow by one digit
 * a row. Both tables draw from the workshop's single random stream, so swapping or adding calls
 * changes the strings in the file.
 */
#include "assessment/digit_span/level.h"
#include "engine/base/lists.h"
#include "makers/assessment/write_checked.h"

namespace nook::makers {
namespace {

// The last row has kShortest + kSide - 1 = 9 digits and so uses each of 1 to 9. With a larger
// side, substr would have no more digits to give and further rows would not grow.
constexpr int kSide = 8;
constexpr int kShortest = 2;

/// No digit twice, which also keeps equal ones apart, and no neighbours that count up or down.
bool IsHardToChunk(const std::string& digits) {
  const auto counts_on = [](char first, char second) { return std::abs(first - second) == 1; };
  return std::ranges::adjacent_find(digits, counts_on) == digits.end();
}

StringTable MakeTable(Random& random) {
  StringTable::Cells rows(kSide);
  for (int row = 0; row < kSide; ++row) {
    // Rejected and repeated strings are simply drawn again until the row is full. Even two digits
    // leave 72 - 16 = 56 strings to choose from.
    while (Count(rows[row]) < kSide) {
      const std::string digits =
          random.Shuffled(std::string("123456789")).substr(0, kShortest + row);
      if (IsHardToChunk(digits) && !Has(rows[row], digits)) rows[row].push_back(digits);
    }
  }
  return StringTable::FromRows(rows);
}

void MakeDigitSpan(Workshop& workshop) {
  const std::vector<std::string> instructions = {
      "Digits appear one at a time. Type them in the same order: for 5, 8, 2 you type 582.",
      "Digits appear one at a time. Type them in reverse order: for 5, 8, 2 you type 285."};
  const StringTable forward = MakeTable(workshop.random());
  const StringTable back = MakeTable(workshop.random());
  WriteChecked<assessment::ForwardBackwardNumber>(workshop, assessment::kDigitSpanFile,
                                                  Json::Object({{"instructions", instructions},
                                                                {"row", kSide},
                                                                {"column", kSide},
                                                                {"tableForward", forward},
                                                                {"tableBack", back}}));
}

const Maker kMaker("assessment_digit_span", MakeDigitSpan);

}  // namespace
}  // namespace nook::makers
