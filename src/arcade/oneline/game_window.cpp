/*
 * Plays one level at a time and handles what surrounds it: title, hints, restart, the win and the
 * way to the next level. StartNewGame is the entry for the level list, the restart button and the
 * win popup alike. A win is announced by the board's `won` signal, which updates the hint button,
 * saves the win and schedules the popup. One timer, pending_, holds whichever delayed step is due,
 * so a new level or leaving the window can cancel it.
 */
#include "arcade/oneline/game_window.h"

#include "arcade/oneline/hint_pop_ups.h"
#include "core/economy/wallet.h"
#include "core/economy/wallet_bar.h"
#include "core/settings/static_datas.h"
#include "engine/widgets/effects.h"
#include "ui/ui.h"

namespace nook::arcade::oneline {
namespace {

using namespace ui;

constexpr float kWinPopupDelay = 1;
constexpr float kMissingLevelDelay = 0.2f;
constexpr RankBar kRankBar{StaticDatas::PlayerRankProgress, StaticDatas::SetPlayerRankProgress};
constexpr char kRule[] =
    "Drag from the dot through every white tile, once each and never diagonally. Slide back "
    "along the line to undo.";

}  // namespace

GW_GAME_PLAY::GW_GAME_PLAY(GameManager& game, Action back_to_level_select)
    : game_(game), back_to_level_select_(std::move(back_to_level_select)) {
  // Comes first because it creates board_, which the listener below needs.
  BuildPage();
  popup_win_ = &Add<PopUpWin>(
      kRankBar, [this] { NextLevelOnLinePuzzle(); }, back_to_level_select_, "arrow_back");
  store_ = &Add<StoreController>();
  Listen(board_->won, [this] {
    // Saved at once, not with the popup a second later, so leaving in between does not lose the
    // win.
    popup_win_->RecordWin(game_.SaveGame(pack_, level_));
    PlayConfetti(*this, board_->WorldPosition());
    pending_ = After(kWinPopupDelay, [this] { ShowWinPopup(); });
  });
}

void GW_GAME_PLAY::BuildPage() {
  auto& page = Add<Page>(kWideGap);
  top_bar_ = &page.Add<WalletBar>(UnlessWon(back_to_level_select_));
  pack_label_ = &page.Add<Label>({.name = "Pack"}, "", kBody);
  rule_ = &page.Add<Label>({.name = "Rule"}, kRule, kNote);
  board_ = &page.Add<OneLineGameplayControl>({.height = kFill});

  const Action home = [this] { engine().scenes().Load(kMainMenuScene); };
  const Action restart = [this] { StartNewGame(pack_, level_); };
  Node& buttons = page.AddRow(kGap);
  buttons.Add<IconButton>({.name = "Home"}, "home", UnlessWon(home), kPaper);
  buttons.Add<Button>({.width = kFill}, "Restart", UnlessWon(restart), kPaper, "replay");
  hint_ = &buttons.Add<PricedButton>({.name = "Hint", .width = kFill}, "Hint", kHintPrice,
                                     UnlessWon([this] { Hint(); }), kHint, "lightbulb");
  Listen(board_->won, [this] { OfferHint(); });
  OfferHint();
}

void GW_GAME_PLAY::OfferHint() {
  // Every hint draws more of the way, until the way is whole and the level won.
  hint_->Offer({.live = board_->line() != nullptr && !board_->IsWon(), .cost = kHintPrice});
}

void GW_GAME_PLAY::StartNewGame(PackType pack, int level) {
  pending_.Kill();
  pack_ = pack;
  level_ = level;
  const std::optional<Level> board = game_.LoadLevel(pack, level);
  // This also ends a pack: after the last level, the next number has no file, so the board is
  // cleared and the player returns to the levels shortly after.
  if (!board) {
    board_->Clear();
    OfferHint();
    pending_ = After(kMissingLevelDelay, back_to_level_select_);
    return;
  }
  InitInfo();
  if (engine().config().Get("oneLineLevelEditor", false)) {
    // The editor takes only the size from the level, not its puzzle.
    board_->CreateLevelEditorBoard(board->columns, board->rows);
    return;
  }
  board_->StartNewGame(*board);
  OfferHint();
  if (pack == PackType::Beginner && level == 1) board_->ShowFinger();
}

void GW_GAME_PLAY::InitInfo() {
  top_bar_->SetTitle(fmt::format("Level {}", level_));
  pack_label_->SetText(std::string(NameOf(pack_)));
  // Every pack is open from the start, so any of them may be where a player begins.
  rule_->SetActive(level_ == 1);
}

void GW_GAME_PLAY::NextLevelOnLinePuzzle() { StartNewGame(pack_, level_ + 1); }

void GW_GAME_PLAY::OnDisable() {
  // Without this, a popup or a return to the levels could still fire after the window has closed.
  pending_.Kill();
  board_->Clear();
  OfferHint();
  popup_win_->Hide();
}

// The check is made when the button is pressed, not when it is built, so the buttons go dead
// between the win and its popup.
Action GW_GAME_PLAY::UnlessWon(Action action) const {
  return [this, action = std::move(action)] {
    if (!board_->IsWon()) action();
  };
}

void GW_GAME_PLAY::Hint() {
  // Without a line there is nothing to draw, so no hints are spent.
  if (board_->line() == nullptr) return;
  if (Wallet::SpendHints(kHintPrice)) {
    board_->Hint();
  } else {
    store_->Open();
  }
}

void GW_GAME_PLAY::ShowWinPopup() { popup_win_->GameWin(level_); }

}  // namespace nook::arcade::oneline
