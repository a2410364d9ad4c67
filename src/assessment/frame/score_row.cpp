/*
 * Lays out one line of the score list as a row of text cells. The public forms pick colours and
 * texts and hand them on to AddCell, which appends a label and clears nothing, so calling two
 * forms on one row would put their cells side by side.
 */
#include "assessment/frame/score_row.h"

#include <fmt/core.h>

#include "ui/look.h"

namespace nook::assessment {
namespace {

constexpr float kRowHeight = 84;
constexpr float kCaptionHeight = 52;
constexpr float kRowRadius = 24;
constexpr float kNumberWidth = 76;
constexpr Length kStatusWidth = Share(1.3f);
constexpr TextStyle kCellStyle = ui::OnPaper(ui::kNote).OneLine();
constexpr TextStyle kSmallStyle = ui::kCaption.OneLine();
constexpr Color kFailureInk = ui::kWrong.Darker(0.15f);

}  // namespace

BrainFitnessScoreData::BrainFitnessScoreData()
    : Box(ui::kMist, kRowRadius, Layout::Row(12, {ui::kGap, 0})) {
  SetName("ScoreRow");
  SetHeight(kRowHeight);
}

void BrainFitnessScoreData::Init(int number, const ScoreEntry& entry) {
  AddEntryCells(number, entry, "Wrong");
}

// A totals.score of 3 with a totalScore of 5 reads 3/5, and the category's name stands where an
// entry has its verdict.
void BrainFitnessScoreData::Init(int number, const std::string& categoryName, Totals totals,
                                 int totalScore) {
  AddCells(number, categoryName, ui::kInk, fmt::format("{}/{}", totals.score, totalScore),
           totals.responseTime);
}

void BrainFitnessScoreData::InitReaction(int number, const ScoreEntry& entry) {
  AddEntryCells(number, entry, "Miss");
  // A fifth cell, which needs the captions made with with_premature_time; with the usual four the
  // columns would not line up.
  AddCell(SecondsText(entry.prematureResponseTime), kFill, kCellStyle);
}

void BrainFitnessScoreData::SetHeader(const std::string& header) {
  // Clear, so the row reads as a heading with no box behind it.
  SetColor(kClear);
  AddCell(header, kFill, kCellStyle.WithColor(ui::kBrand));
}

void BrainFitnessScoreData::SetTotalScore(Totals totals) {
  constexpr TextStyle kStyle = kSmallStyle.WithColor(ui::kHint);
  SetColor(ui::kInk);
  AddCell(fmt::format("Total Score: {}", totals.score), kAuto, kStyle);
  AddCell("total Response Time: " + SecondsText(totals.responseTime), kFill, ui::Right(kStyle));
}

void BrainFitnessScoreData::SetCaptions(bool with_premature_time) {
  constexpr TextStyle kStyle = ui::Soft(kSmallStyle);
  SetName("Captions");
  SetColor(kClear);
  // Replaces the height that the constructor set for a data row.
  SetHeight(kCaptionHeight);
  // These widths must match those in AddCells, or the captions drift off their columns.
  AddCell("No.", kNumberWidth, ui::Left(kStyle));
  AddCell("Result", kStatusWidth, ui::Left(kStyle));
  AddCell("Score", kFill, kStyle);
  AddCell("Seconds", kFill, kStyle);
  if (with_premature_time) AddCell("Early tap", kFill, kStyle);
}

// The caller words the failure, since a reaction is missed where an answer is wrong.
void BrainFitnessScoreData::AddEntryCells(int number, const ScoreEntry& entry,
                                          const char* failure) {
  AddCells(number, entry.isTrue ? "Correct" : failure, entry.isTrue ? ui::kAction : kFailureInk,
           std::to_string(entry.score()), entry.responseTime);
}

void BrainFitnessScoreData::AddCells(int number, const std::string& status, Color status_color,
                                     const std::string& score, float responseTime) {
  AddCell(std::to_string(number + 1), kNumberWidth, ui::Left(ui::Soft(kCellStyle)));
  AddCell(status, kStatusWidth, ui::Left(kCellStyle.WithColor(status_color)));
  AddCell(score, kFill, kCellStyle);
  AddCell(SecondsText(responseTime), kFill, kCellStyle);
}

void BrainFitnessScoreData::AddCell(const std::string& text, Length width, TextStyle style) {
  Add<Label>({.width = width}, text, style);
}

}  // namespace nook::assessment
