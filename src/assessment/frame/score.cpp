/*
 * Sums scored entries and turns numbers into bands and text.
 */
#include "assessment/frame/score.h"

#include <fmt/core.h>

#include <cmath>

namespace nook::assessment {

Totals Totals::Of(std::span<const ScoreEntry> entries) {
  Totals totals;
  for (const ScoreEntry& entry : entries) totals.Add(entry);
  return totals;
}

void Totals::Add(const ScoreEntry& entry) {
  score += entry.score();
  // Rounded as it goes, or a long sum would end in stray digits.
  responseTime = RoundSeconds(responseTime + entry.responseTime);
}

std::string ScoreLevel(int score, const BandBounds& bounds) {
  // Bounds are tried from the top down: with kUsualBands, 70 is below 86 but reaches 63, so it is
  // strenuous; 104 is past the highest and gets no band.
  if (score > bounds.highest) return "";
  if (score >= bounds.challenging) return "CHALLENGING ";
  if (score >= bounds.strenuous) return "STRENUOUS ";
  if (score >= bounds.slightly_strenuous) return "SLIGHTLY STRENUOUS ";
  if (score >= bounds.moderate) return "MODERATE ";
  return score >= bounds.easy ? "EASY" : "";
}

float RoundSeconds(double seconds) {
  constexpr double kHundredths = 100;
  // 0.125 becomes 12.5, then 12, then 0.12.
  return static_cast<float>(std::nearbyint(seconds * kHundredths) / kHundredths);
}

// Seven significant digits hide the float error: 3.47 is not printed as 3.4700000286.
std::string SecondsText(float seconds) { return fmt::format("{:.7g}", seconds); }

}  // namespace nook::assessment
