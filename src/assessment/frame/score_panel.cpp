/*
 * Builds the card of results: a row of sums, the captions and a scrolling list of entries. The
 * captions stand outside the list, so they stay in place as it scrolls. A test fills the panel
 * after it is made, either with ShowEntries or with rows and totals of its own.
 */
#include "assessment/frame/score_panel.h"

#include "engine/widgets/scroll_view.h"
#include "ui/buttons.h"

namespace nook::assessment {
namespace {

constexpr float kRowGap = 10;
constexpr TextStyle kSumStyle = ui::OnPaper(ui::kNote);

}  // namespace

// The children are added by the member initialisers, so the declaration order of analysis_,
// captions_ and rows_ is their order on the card.
ScorePanel::ScorePanel()
    : Card(Layout::Column(16, ui::kWideGap)),
      analysis_(AddRow(ui::kGap, {.name = "DataAnalysis", .margin = {0, 0, 0, 8}})),
      captions_(Add<BrainFitnessScoreData>()),
      rows_(Add<ScrollView>({.name = "Data"}, Layout::Column(kRowGap).Justified(Justify::kStart))
                .content()) {
  SetName("ScorePanel");
  captions_.SetCaptions(false);
}

BrainFitnessScoreData& ScorePanel::AddScoreRow() { return rows_.Add<BrainFitnessScoreData>(); }

void ScorePanel::AddEntryRows(std::span<const ScoreEntry> entries, int first_number) {
  int number = first_number;
  for (const ScoreEntry& entry : entries) AddScoreRow().Init(number++, entry);
}

void ScorePanel::ShowPrematureColumn() {
  // SetCaptions only adds cells, so the old ones go first or the captions would double.
  captions_.DestroyChildren();
  captions_.SetCaptions(true);
}

void ScorePanel::ShowTotals(Totals totals, const std::string& band) {
  AddAnalysisBox("TotalScoreText")
      .Add<Label>("Total Score\n" + std::to_string(totals.score), kSumStyle);
  Node& time = AddAnalysisBox("AverageTimeText");
  time.SetWidth(Share(1.5f));
  time.Add<Label>("Total Response Time\n" + SecondsText(totals.responseTime), kSumStyle);
  analysis_.Add<Label>({.name = "LevelText"}, "Level\n" + band, kSumStyle).SetActive(false);
}

void ScorePanel::ShowEntries(std::span<const ScoreEntry> entries) {
  AddEntryRows(entries);
  const Totals totals = Totals::Of(entries);
  ShowTotals(totals, ScoreLevel(totals.score, kUsualBands));
}

Node& ScorePanel::AddAnalysisBox(std::string name) {
  return analysis_.Add<Box>({.name = std::move(name), .width = kFill}, ui::Tile::kGiven,
                            ui::kTileRadius, Layout::Column(6, {16, ui::kGap}));
}

}  // namespace nook::assessment
