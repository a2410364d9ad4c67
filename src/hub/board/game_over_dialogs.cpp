/*
 * Ends a run of a number game with up to two dialogs. Finish offers a continue against a running
 * countdown; it leads either back into the run through the screen's Continue or, on refusal or
 * timeout, to the screen's ShowGameOver. GameOverDialog shows the scores and may sell a continue
 * of its own. In both, a continue destroys the dialog before the screen goes on.
 */
#include "hub/board/game_over_dialogs.h"

#include "core/ads/ads_manager.h"
#include "hub/board/number_screen.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/overlay_number.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr float kCountdownSeconds = 10;
constexpr float kDeclineDelay = 2;
constexpr float kAfterVideoSeconds = 5;

}  // namespace

GameOverDialog::GameOverDialog(Hub& hub, NumberScreen& screen, int continue_price)
    : HubDialog("🏁", "Game Over"), hub_(hub), screen_(screen) {
  const NumberGame& game = screen.game();
  // The record is saved as the score passes it, so a new best equals MaxScore by now; so does a
  // tie. A score of 0 would match an empty record and is left out.
  if (game.Score() > 0 && game.Score() == game.MaxScore()) {
    SetPicture("🏆");
    SetMessage("Your best score so far!");
  }
  Node& figures = body().AddRow(ui::kGap);
  AddFigure(figures, "Score", GroupDigits(game.Score()));
  AddFigure(figures, "Best", GroupDigits(game.MaxScore()));
  if (continue_price > 0) {
    body().Add<ui::Button>(
        {.name = "Continue", .margin = {0, 8, 0, 0}}, "Continue · " + GemsText(continue_price),
        [this, continue_price] { OnClickDiamond(continue_price); }, ui::kHint);
  }
  AddClosingIcon("Home", "home", [&screen] { screen.GoHome(); });
  AddStoreButton(engine().ConfigText("storePageUrl"));
  AddClosingButton(
      "Play again", [&screen] { screen.StartNewGame(0); }, ui::kAction, "replay");
}

/// MERGE PLUS asks to be shared, and pays for that once a day; FRANTIC TALLY asks to be rated.
void GameOverDialog::AddStoreButton(const std::string& address) {
  if (address.empty()) return;
  if (screen_.game().id() == GameId::kMergePlus) {
    // The address is captured by value because the parameter is only a reference and the tap comes
    // later.
    const Action share = [this, address] { OnClickShare(address); };
    buttons().Add<ui::IconButton>({.name = "Share"}, "share", share, ui::kMist);
  } else {
    const Action rate = [this, address] { engine().OpenUrl(address); };
    buttons().Add<ui::IconButton>({.name = "Rate"}, "star", rate, ui::kMist);
  }
}

void GameOverDialog::OnClickShare(const std::string& address) {
  // The page opens on every tap; gems follow only if it did open and the first share is still due.
  if (!engine().OpenUrl(address) || !hub_.player.isFirstShare()) return;
  hub_.player.ResetFirstShare(1);
  hub_.player.AddDiamond(kGemsPerAward);
}

void GameOverDialog::OnClickDiamond(int price) {
  if (!hub_.Charge(price)) return;
  hub_.player.AddConsumeCount();
  Destroy();
  screen_.Continue();
}

Finish::Finish(Hub& hub, NumberScreen& screen, int number)
    : HubDialog("", "Keep going?"), hub_(hub), screen_(screen) {
  // The run is over unless it is continued, so it stops being the saved game already during the
  // countdown. The game object keeps its board and score, from which KeepSavedGame can save it
  // again.
  screen.game().ClearSavedGame();
  hub.player.SetFirstFinishGame();

  using enum NumberBlock::Kind;
  body().Add<NumberBlock>({.align = Align::kCentre},
                          screen.game().id() == GameId::kMergePlus ? kMergePlus : kFranticTally,
                          number, Vec2{200, 200});
  auto& bar = body().Add<ui::ProgressBar>({.margin = {0, ui::kGap}});
  bar.SetFill(1);
  countdown_ =
      bar.FillTo(0, kCountdownSeconds).Eased(Ease::kLinear).OnComplete([this] { ShowFinish(); });
  body().Add<ui::Button>(
      {.name = "Coins"}, "Continue · " + GemsText(kPrice), [this] { OnClickCoin(); }, ui::kHint);
  Node& decline = buttons().Add<ui::IconButton>(
      {.name = "No"}, "close", [this] { ShowFinish(); }, ui::kMist);
  // The refusal grows in after 2 of the 10 seconds.
  decline.ScaleTo(1, 0.2f).From(0).Delay(kDeclineDelay);
  auto& video = buttons().Add<ui::Button>(
      {.name = "Video", .width = kFill}, "Watch video", [this] { OnClickAds(); }, ui::kAction,
      "smart_display");
  Throb(video.face(), 1.1f, 1);
}

void Finish::OnClickCoin() {
  if (hub_.Charge(kPrice)) Continue();
}

void Finish::OnClickAds() {
  const auto answered = [this](int amount) {
    // Without a reward the dialog stays open and the countdown is not stopped here.
    if (amount == 0) return;
    // The continue is earned, and neither the countdown nor a second payment may spoil it.
    countdown_.Kill();
    card().SetInteractable(false);
    AfterReal(kAfterVideoSeconds, [this] { Continue(); });
  };
  AdsManager::Instance().ShowRewardBasedVideo(*this, answered, VideoRewardType::GAME_CONTINUE);
}

void Finish::Continue() {
  Destroy();
  screen_.Continue();
}

void Finish::ShowFinish() {
  Destroy();
  screen_.ShowGameOver();
}

}  // namespace nook::hub
