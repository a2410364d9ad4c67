/*
 * Builds a tray of flip cards and keeps pointers to the tray and its cards for the later effects.
 * Build comes first, since the colour, flash and fade calls use the present tray without a check.
 * After FadeTray there is no present tray until the next Build.
 */
#include "games/puzzles/shared/cell_grid.h"

#include "core/settings/static_datas.h"
#include "engine/base/log.h"

namespace nook::puzzles {
namespace {

constexpr float kCellSide = 200;
constexpr float kCellGap = 20;
constexpr float kTrayPadding = 32;
constexpr float kLargestScale = 1.45f;
constexpr float kTrayFadeSeconds = 0.2f;
constexpr float kFlashOpacity = 0.5f;

}  // namespace

CellGrid::CellGrid(std::function<void(int)> on_tap)
    : FitBox(kLargestScale), on_tap_(std::move(on_tap)) {
  SetName("Grid");
  SetHeight(kFill);
}

void CellGrid::Build(int rows, int cols, const CardSide& side) {
  constexpr Vec2 kCell{kCellSide, kCellSide};
  if (tray_ != nullptr) tray_->Destroy();
  cells_.clear();
  tray_ = &Add<ui::Tray>(Layout::Grid(rows, kCellGap, kCell, kTrayPadding).ByColumn());
  // Also resets the stored colour, which may still be that of the tray before.
  SetTrayColor(ui::kShade);
  tray_->FadeTo(1, kTrayFadeSeconds).From(0);
  for (int index = 0; index < rows * cols; ++index) {
    auto& card = tray_->Add<FlipCard>({.name = fmt::format("Cell{}", index)}, kCell, side);
    cells_.push_back(&card);
    if (!on_tap_) continue;
    card.SetAction([this, index] {
      Log::Debug("index ={}", index);
      on_tap_(index);
    });
  }
}

void CellGrid::HideCells() {
  for (FlipCard* card : cells_) card->SetScale(0);
}

void CellGrid::FlashReady() {
  StaticDatas::DoImageColor(*tray_, ui::kRight.WithAlpha(kFlashOpacity),
                            ui::kFrost.WithAlpha(kFlashOpacity), tray_color_);
}

void CellGrid::SetTrayColor(Color color) {
  tray_color_ = color;
  tray_->SetColor(color);
}

void CellGrid::FadeTray(float delay) {
  // Letting go of the tray here keeps a Build during the fade from destroying it a second time;
  // the callback holds its own pointer.
  Node* const leaving = std::exchange(tray_, nullptr);
  cells_.clear();
  leaving->SetInteractable(false);
  leaving->FadeTo(0, kTrayFadeSeconds).Delay(delay).OnComplete([leaving] { leaving->Destroy(); });
}

}  // namespace nook::puzzles
