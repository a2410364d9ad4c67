#include "arcade/shared/level_list.h"

#include "core/economy/wallet_bar.h"
#include "ui/ui.h"

namespace nook::arcade {
namespace {

using namespace ui;
using Status = LevelTileUI::Status;

constexpr Vec2 kTileSize{177, 196};
constexpr float kMarkSize = 46;
constexpr int kPreloadedTiles = 200;
constexpr float kHideTime = 0.7f;
constexpr float kGlideSeconds = 0.7f;

struct TileLook {
  Color fill;
  Color ink;
  Color mark_color;
  const char* mark;
};

constexpr TileLook LookOf(Status status) {
  if (status == Status::kPassed) return {kPaper, kInk, kAction, "check_circle"};
  if (status == Status::kActive) return {kHint, kInk, kInk, "play_arrow"};
  return {kShade, kSoftWhite, kSoftWhite, "lock"};
}

constexpr Status StatusOf(int level, int passed) {
  if (level <= passed) return Status::kPassed;
  return level - 1 == passed ? Status::kActive : Status::kLocked;
}

}  // namespace

LevelTileUI::LevelTileUI()
    : Pressable(kPaper, kButtonRadius, Layout::Column()),
      number_(face().Add<Label>("", kQuestion.OneLine())),
      mark_(face().Add<Icon>({.align = Align::kCentre}, "", kMarkSize)) {}

void LevelTileUI::Show(int level, Status status, Action action) {
  const TileLook look = LookOf(status);
  status_ = status;
  SetName(fmt::format("Level{}", level));
  SetAction(std::move(action));
  SetFill(look.fill);
  number_.SetText(std::to_string(level));
  number_.SetColor(look.ink);
  mark_.SetIcon(look.mark);
  mark_.SetColor(look.mark_color);
  SetInteractable(status != Status::kLocked);
}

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
  if (IsIndex(grid_.items(), passed)) grid_.ScrollTo(*grid_.items()[passed], kGlideSeconds);
}

void LevelList::HideAllLevelTween(Action then) {
  if (!interactable()) return;
  SetInteractable(false);
  for (LevelTileUI* tile : grid_.items()) SpinOut(*tile);
  AfterReal(kHideTime, std::move(then));
}

}  // namespace nook::arcade
