#pragma once

#include <span>
#include <string>

namespace nook::assessment {

/// One scored answer, tap or stimulus. Times are seconds, rounded to two decimals.
struct ScoreEntry {
  bool isTrue = false;
  float responseTime = 0;
  /// Only the reaction test has these; 0 for none.
  float prematureResponseTime = 0;

  int score() const { return isTrue ? 1 : 0; }
};

/// The sums of some entries. The time is that of all of them, right or wrong.
struct Totals {
  int score = 0;
  float responseTime = 0;

  static Totals Of(std::span<const ScoreEntry> entries);
  void Add(const ScoreEntry& entry);
};

/// The scores at which a test's bands begin; the top band ends at `highest`.
struct BandBounds {
  int challenging;
  int highest;
  int strenuous;
  int slightly_strenuous;
  int moderate;
  int easy;
};

inline constexpr BandBounds kUsualBands{86, 103, 63, 45, 26, 0};
inline constexpr BandBounds kForwardSpanBands{63, 71, 53, 41, 26, 0};
inline constexpr BandBounds kBackwardSpanBands{54, 66, 43, 36, 21, 0};
inline constexpr BandBounds kRecallBands{33, 38, 27, 19, 11, 1};

/// The name of the band that holds `score`; empty outside all of them.
std::string ScoreLevel(int score, const BandBounds& bounds);

/// To two decimals, a half going to the even neighbour.
float RoundSeconds(double seconds);
/// With no more digits than it needs: "3.47", "0.5", "0".
std::string SecondsText(float seconds);

}  // namespace nook::assessment
