/*
 * Builds the hub's ready-made dialogs out of the parts of HubDialog: a confirmation, the pause and
 * the new player level. The Show functions for the first two open them on hub.dialogs. Buttons
 * close their dialog first and then run the caller's action, while the back key closes those two
 * without running any.
 */
#include "hub/dialogs/common_dialogs.h"

#include "core/ads/ads_manager.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/overlay_number.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

using BackKey = DialogManager::BackKey;

constexpr float kMedalSize = 300;

void AddLevelMedal(Node& parent, int level) {
  Node& medal = parent.Add({.width = kMedalSize, .height = kMedalSize, .align = Align::kCentre});
  Node& glow = medal.Add<Box>({.width = kFill, .height = kFill}, ui::kHint.Lighter(0.4f), kRound);
  // Growing and fading run together for one second, then comes a second of rest: a pulse every two
  // seconds.
  glow.NewSequence()
      .Append(glow.ScaleTo(1.2f, 1).From(0.8f))
      .Join(glow.FadeTo(0, 1))
      .Wait(1)
      .Loops(kForever);
  medal.Add<ui::Star>(kMedalSize * 0.8f);
  medal.Add<Label>({.margin = {0, 20, 0, 0}}, std::to_string(level), ui::OnPaper(ui::kTitle));
}

}  // namespace

Confirm::Confirm(std::string emoji, std::string message, ConfirmType type, Action ok, Action cancel)
    : HubDialog(std::move(emoji), "", std::move(message)) {
  // The parameter hides the member function message(), hence this->.
  this->message().SetStyle(ui::OnPaper(ui::kButtonText));
  // A dialog of type OK drops its cancel action. VIDEO2 gets the same two buttons as OkAndCancel.
  if (type != ConfirmType::OK) AddClosingIcon("Cancel", "close", std::move(cancel));
  if (type == ConfirmType::VIDEO) {
    AddClosingButton("Watch video", std::move(ok), ui::kAction, "smart_display");
  } else {
    AddClosingButton("OK", std::move(ok));
  }
}

void Confirm::SetValue(int value) { AddFigure(body(), "Reward", GemsText(value)); }

void ShowConfirm(Hub& hub, Action ok, const std::string& key) {
  hub.dialogs.show<Confirm>(BackKey::kCloses, "🎓", hub.language.GetText(key), ConfirmType::OK,
                            std::move(ok), Action{});
}

void ShowConfirmOrCancel(Hub& hub, Action ok, Action cancel, const std::string& key) {
  hub.dialogs.show<Confirm>(BackKey::kCloses, "👋", hub.language.GetText(key),
                            ConfirmType::OkAndCancel, std::move(ok), std::move(cancel));
}

void ShowVideoConfirm(Hub& hub, int value, const std::string& key, ConfirmType type) {
  hub.dialogs
      .show<Confirm>(BackKey::kCloses, "🏆", hub.language.GetText(key), type, Action{}, Action{})
      .SetValue(value);
}

Pause::Pause(std::string caption, int figure, Actions actions) : HubDialog("☕", "Paused") {
  AddFigure(body(), std::move(caption), GroupDigits(figure));
  AddClosingIcon("Home", "home", std::move(actions.home));
  AddClosingIcon("Restart", "replay", std::move(actions.restart));
  AddClosingButton("Resume", std::move(actions.resume));
}

// Runs whichever way the dialog goes, by a button or the back key, so the banner goes with the
// pause.
void Pause::OnDestroy() { AdsManager::Instance().HideBigBanner(); }

void ShowPause(Hub& hub, std::string caption, int figure, Pause::Actions actions) {
  hub.dialogs.show<Pause>(BackKey::kCloses, std::move(caption), figure, std::move(actions));
}

void ShowWinAds(Hub& hub) { AdsManager::Instance().ShowFullScreenAds(hub.dialogs, {}); }

LevelUp::LevelUp(Hub& hub, Action on_ok) {
  const int level = hub.player.lv();
  // Null when the table has no row for this level: the dialog then shows no reward and pays none.
  const TPlayer* record = hub.configs.TPlayers.Find(level);
  AddLevelMedal(body(), level);
  body().Add<Label>(fmt::format("Level {}", level), ui::OnPaper(ui::kTitle));
  if (record != nullptr) AddFigure(body(), "Reward", GemsGainText(record->Item));
  AddClosingButton("OK", [&hub, record, on_ok = std::move(on_ok)] {
    // Paid before on_ok, which therefore finds the gems already added.
    if (record != nullptr) hub.player.AddDiamond(record->Item);
    Call(on_ok);
  });
}

}  // namespace nook::hub
