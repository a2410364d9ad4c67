/*
 * Shows a level as its number and a mark, with the colours and the icon picked from its status.
 * Show() sets everything that depends on the level, so one tile can be used again for another.
 */
#include "ui/level_tile.h"

#include <fmt/core.h>

namespace nook::ui {
namespace {

using Status = LevelTileUI::Status;

constexpr float kMarkSize = 46;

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
  // The locked fill is see-through, so this also takes the lip away; a later solid fill brings it
  // back.
  SetFill(look.fill);
  number_.SetText(std::to_string(level));
  number_.SetColor(look.ink);
  mark_.SetIcon(look.mark);
  mark_.SetColor(look.mark_color);
  // Follows SetAction(), which makes the tile take taps. SetEnabled() would dim a locked tile as
  // well.
  SetInteractable(status != Status::kLocked);
}

}  // namespace nook::ui
