/*
 * Fills a page with one tile per level and holds back each choice until the tiles have spun away.
 * ShowLevels rebuilds the grid from its pool and turns input on; a tap or the way back goes
 * through HideAllLevelTween, which turns input off and runs the choice after a delay. The page
 * therefore stays closed to taps until ShowLevels is called again.
 */
#include "arcade/shared/level_list.h"

#include "core/economy/wallet_bar.h"
#include "ui/ui.h"

namespace nook::arcade {
namespace {

using namespace ui;
using Status = LevelTileUI::Status;

constexpr Vec2 kTileSize{177, 196};
constexpr int kPreloadedTiles = 200;
constexpr float kHideTime = 0.7f;
constexpr float kGlideSeconds = 0.7f;

// With 3 levels passed, level 3 is passed, level 4 is active and level 5 is locked.
constexpr Status StatusOf(int level, int passed) {
  if (level <= passed) return Status::kPassed;
  return level - 1 == passed ? Status::kActive : Status::kLocked;
}

}  // namespace

LevelList::LevelList(std::function<void(int)> on_level, Action on_back, std::string tap_sound)
    : on_level_(std::move(on_level)),
      tap_sound_(std::move(tap_sound)),
      top_bar_(Add<WalletBar>([this, on_back] { HideAllLevelTween(on_back); })),
      grid_(Add<GridView<LevelTileUI>>({.height = kFill}, kTileSize, kGap, kPreloadedTiles)) {}

void LevelList::ShowLevels(std::string_view title, int total, int passed) {
  SetInteractable(true);
  top_bar_.SetTitle(std::string(title));
  grid_.ClearAllContent();
  for (int level = 1; level <= total; ++level) {
    LevelTileUI& tile = grid_.AddContent();
    const Action choose = [this, level] { on_level_(level); };
    tile.Show(level, StatusOf(level, passed), [this, choose] { HideAllLevelTween(choose); });
    tile.SetSound(tap_sound_);
    SpinIn(tile);
  }
  // Items count from 0 and levels from 1, so the item at `passed` is the open level. When all
  // levels are passed there is no such item, and the list does not glide.
  if (IsIndex(grid_.items(), passed)) grid_.ScrollTo(*grid_.items()[passed], kGlideSeconds);
}

void LevelList::HideAllLevelTween(Action then) {
  // A second tap while the tiles spin away ends here, so one choice is reported.
  if (!interactable()) return;
  SetInteractable(false);
  for (LevelTileUI* tile : grid_.items()) SpinOut(*tile);
  AfterReal(kHideTime, std::move(then));
}

}  // namespace nook::arcade
