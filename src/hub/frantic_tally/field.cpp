/*
 * Builds the field from fixed parts and one moving part, and turns the rules' board units into
 * canvas distances. The lanes, end line and launcher stay put while slider_ carries the block
 * board down over them. SetSlide moves only the slider; the ceiling reads the slider's offset when
 * it is drawn and so follows it.
 */
#include "hub/frantic_tally/field.h"

#include <cmath>

#include "engine/graphics/canvas.h"
#include "hub/frantic_tally/launcher.h"
#include "hub/frantic_tally/rules.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

using Model = G2BoardGenerator;

constexpr float kColumnWidth = 188;
/// On the shortest and on the tallest canvas.
constexpr float kLowestRow = 148;
constexpr float kHighestRow = 204;

constexpr float kPadding = 22;
constexpr float kCeilingHeight = 46;
constexpr float kLaneGap = 12;
constexpr float kEndLineWidth = 8;
constexpr float kLauncherGap = 16;
constexpr float kBoardWidth = kColumnWidth * NumberBoard::kColumns;
constexpr int kMiddleColumn = NumberBoard::kColumns / 2;

// Halfway between the two canvas heights the share is 0.5, which makes a row 176 high.
float RowHeightOn(Vec2 canvas) {
  const float tallness = (canvas.y - kMinCanvasHeight) / (kMaxCanvasHeight - kMinCanvasHeight);
  return std::round(std::lerp(kLowestRow, kHighestRow, tallness));
}

/// A slab that hangs from the top of the field down to `foot`, striped along its lower edge.
void DrawCeiling(Canvas& canvas, float width, float foot) {
  constexpr Color kSlab = ui::kShade.WithAlpha(0.85f);
  constexpr float kBand = 22;
  constexpr float kStripe = 36;
  canvas.PushClip({0, 0, width, foot});
  // The slab is never drawn shorter than twice the corner radius, so that its rounded top keeps
  // its shape; the clip cuts off what reaches past the foot.
  canvas.FillRoundedRect({0, 0, width, std::max(foot, 2 * ui::kCardRadius)},
                         {ui::kCardRadius, ui::kCardRadius, 0, 0}, kSlab);
  canvas.PopClip();
  for (int number = 0;; ++number) {
    const float x = kPadding + kBand + 2 * kStripe * number;
    if (x + kStripe >= width - kPadding) break;
    const Vec2 stripe[] = {{x + kBand / 2, foot - kBand},
                           {x + kStripe + kBand / 2, foot - kBand},
                           {x + kStripe - kBand / 2, foot},
                           {x - kBand / 2, foot}};
    canvas.FillPolygon(stripe, ui::kHint.WithAlpha(0.85f));
  }
}

}  // namespace

// end_line_y_ is worked out from pitch_, so pitch_ has to stay declared before it. With rows 176
// high it is 46 + 176 * 780 / 110 = 1294.
Field::Field()
    : Tray(Layout::Stack()),
      pitch_{kColumnWidth, RowHeightOn(engine().canvas_size())},
      end_line_y_(kCeilingHeight +
                  pitch_.y * (Model::kBoardHeight + Model::kEndLineGap) / Model::kCellSize) {
  SetSize(kBoardWidth + 2 * kPadding, end_line_y_ + kLauncherGap + pitch_.y + kPadding);
  // A board that has slid far reaches past the bottom of the field, and the clip hides that part.
  SetClips(true);
  SetTouchRole(TouchRole::kArea);
  AddLanes();
  AddCeiling();
  Add<Box>({.name = "EndLine",
            .width = kBoardWidth,
            .height = kEndLineWidth,
            .at = AboveEndLine(kMiddleColumn, 0)},
           ui::kWrong, kRound);

  slider_ = &Add({.width = kFill, .height = kFill});
  const Vec2 board_size = pitch_ * Vec2{NumberBoard::kColumns, Model::kRows};
  board_ = &slider_->Add<BlockBoard>({.at = Vec2{kPadding, kCeilingHeight} + board_size / 2},
                                     NumberBlock::Kind::kFranticTally, Model::kRows,
                                     NumberBoard::kColumns, pitch_);
  launcher_ = &Add<Launcher>({.at = SlotOf(kMiddleColumn)}, pitch_, board_->block_size());
  // The launcher was added after the slider; this puts the board in front of it again.
  slider_->BringToFront();
}

Vec2 Field::AboveEndLine(int column, float rows) const {
  return {kPadding + (static_cast<float>(column) + 0.5f) * pitch_.x, end_line_y_ - rows * pitch_.y};
}

Vec2 Field::SlotOf(int column) const {
  return AboveEndLine(column, 0) + Vec2{0, kLauncherGap + pitch_.y / 2};
}

void Field::SetSlide(float distance) {
  // One cell of 110 units is one row on the canvas, so with rows 176 high a slide of 55 moves the
  // board by 88.
  slider_->SetOffset({0, distance * pitch_.y / Model::kCellSize});
}

void Field::LightUpColumn(int column) {
  // kNoColumn is -1 and equals no index, so it switches every light off.
  for (int each = 0; each < Count(lights_); ++each) lights_[each]->SetActive(each == column);
}

void Field::AddLanes() {
  const float length = end_line_y_ - kCeilingHeight;
  for (int column = 0; column < NumberBoard::kColumns; ++column) {
    Node& lane = Add<Box>({.name = fmt::format("Column{}", column),
                           .width = pitch_.x - kLaneGap,
                           .height = length - kLaneGap,
                           .at = AboveEndLine(column, 0) - Vec2{0, length / 2}},
                          kWhite.WithAlpha(0.05f), ui::kTileRadius);
    Box& light =
        lane.Add<Box>({.width = kFill, .height = kFill}, kWhite.WithAlpha(0.04f), ui::kTileRadius);
    light.SetGradient(kWhite.WithAlpha(0.3f));
    lights_.push_back(&light);
  }
}

void Field::AddCeiling() {
  Add<Drawing>({.width = kFill, .height = kFill}, [this](Canvas& canvas, Rect bounds) {
    // At rest the foot lies at 46 - 4 = 42, and it stays 4 above the board's top edge during a
    // slide. slider_ is still null when the drawing is added, so it has to be read on drawing.
    DrawCeiling(canvas, bounds.width, kCeilingHeight - kLaneGap / 3 + slider_->offset().y);
  });
}

}  // namespace nook::hub
