/*
 * Pays out a won level and then offers the ways on. RecordWin changes the player's records and
 * flushes the store at the winning move, so the dialog shows an Award that has already been paid.
 * Its buttons hand over to the board screen or the main page and have the level list refreshed.
 */
#include "hub/connect/win_dialog.h"

#include "engine/services/store.h"
#include "engine/widgets/effects.h"
#include "hub/connect/controller.h"
#include "hub/connect/map_data.h"
#include "hub/widgets/flourishes.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr int kExperiencePerColor = 10;

}  // namespace

G3WinDialog::Award G3WinDialog::RecordWin(Hub& hub, const LevelModel& level) {
  // Compared before SaveScore, which records this very level and would spoil the comparison.
  Award award{.is_shown = level.ID > hub.player.GetScoreRecord(GameId::kConnect)};
  G3MapData(hub).SaveScore(level);
  hub.player.SetSavedGameID(GameId::kNone);
  hub.player.SetFirstFinishGame();
  if (award.is_shown) {
    hub.player.AddDiamond(level.Award);
    // A Target of 6 brings 60. A new player level is announced later, in OnStart, once this dialog
    // is there to be opened over.
    award.is_level_up = hub.player.AddExp(kExperiencePerColor * level.Target, /*announce=*/false);
  }
  hub.store.Flush();
  return award;
}

G3WinDialog::G3WinDialog(Hub& hub, G3BoardManager& screen, const LevelModel& level, Award award)
    : HubDialog("🎉", "Level complete!"), hub_(hub), screen_(screen), level_(level), award_(award) {
  if (award.is_shown) {
    Node& award = body().AddRow(ui::kGap, {.name = "panel_award"});
    AddFigure(award, "Gems", fmt::format("+ {}", level.Award));
    AddFigure(award, "Experience", fmt::format("+ {}", kExperiencePerColor * level.Target));
  }
  AddClosingIcon("Home", "home", [this] { OnClickHome(); }).SetSound("");
  buttons()
      .Add<ui::Button>(
          {.name = "Again"}, GemsGainText(kGemsPerAward), [this] { OnClickAgain(); }, ui::kHint)
      .SetSound("");
  buttons()
      .Add<ui::Button>({.name = "Next", .width = kFill}, "Next", [this] { OnClickNext(); })
      .SetSound("");
}

void G3WinDialog::OnStart() {
  PlayConfetti(*this, WorldPosition());
  if (award_.is_level_up) hub_.events.AddExpHandle.Emit(true);
}

bool G3WinDialog::OnClickNext() {
  // Nothing is refreshed or closed until the next level has really started.
  if (!screen_.StartLevel(level_.Next)) return false;
  hub_.events.DoRefreshCheckPoint.Emit(level_.G003);
  PlaySfx("sound_eff_button");
  Destroy();
  return true;
}

void G3WinDialog::OnClickAgain() {
  // This button also goes on to the next level, and pays its extra gems only if that level
  // started.
  if (OnClickNext()) hub_.player.AddDiamond(kGemsPerAward);
}

void G3WinDialog::OnClickHome() {
  screen_.DestroyMap();
  hub_.events.OnClickPageButtonHandle.Emit(page::kMain, 0);
  hub_.events.DoRefreshCheckPoint.Emit(level_.G003);
  PlaySfx("sound_eff_button");
}

}  // namespace nook::hub
