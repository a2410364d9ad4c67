#pragma once

#include <span>
#include <string>

#include "assessment/frame/score_row.h"
#include "ui/surfaces.h"

namespace nook::assessment {

/// The results of a completed run: its sums, over a scrolling list of rows.
class ScorePanel : public ui::Card {
 public:
  ScorePanel();

  BrainFitnessScoreData& AddScoreRow();
  /// A row for each entry, numbered from `first_number`.
  void AddEntryRows(std::span<const ScoreEntry> entries, int first_number = 0);
  void ShowPrematureColumn();

  /// The band is recorded beside the totals, but is not shown.
  void ShowTotals(Totals totals, const std::string& band);
  /// The rows and the totals of a test that is banded by its total score.
  void ShowEntries(std::span<const ScoreEntry> entries);
  /// A box among the sums, for a test that has sums of its own.
  Node& AddAnalysisBox(std::string name);

 private:
  Node& analysis_;
  BrainFitnessScoreData& captions_;
  Node& rows_;
};

}  // namespace nook::assessment
