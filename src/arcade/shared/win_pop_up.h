#pragma once

#include <optional>

#include "arcade/shared/gift_dialog.h"
#include "core/dialogs/loading_overlay.h"

namespace nook::arcade {

/// Where a game keeps its bar towards the next rank. The rank itself is shared.
struct RankBar {
  float (*load)();
  void (*store)(float);
};

/// The end of a level: the rank bar, which gains a fifth for each first win and brings a gift when
/// it is full, a video for hints, and the way to the next level, every fourth time through an ad.
///
/// A win's gain is stored at the winning move (RecordWin); the pop-up that follows only shows it,
/// so that a player who leaves in the celebration loses nothing.
class PopUpWin : public Node {
 public:
  /// `on_leave` is the button at the top left, which shows `leave_icon`, and the back key.
  PopUpWin(RankBar bar, Action on_next_level, Action on_leave, std::string leave_icon);

  /// Stores what the win earns: a first win moves the bar on, and a full bar raises the rank and
  /// owes its gift.
  void RecordWin(bool first_win);
  /// Shows the last win recorded, and offers any gift still owed.
  void GameWin(int level);
  /// The page for a lost level, whose only way on is the way out.
  void GameLoose();
  void Hide();

  /// Steps aside to show the board, leaving one button that brings it back.
  void MiniMizePanel() { ShowHud(false); }
  void ShowHud(bool show);

 private:
  /// How the bar moves for the win recorded last.
  struct Gain {
    float from = 0;
    float to = 0;
    bool first_win = false;
    bool rank_rose = false;
  };

  void BuildRankBar();
  void BuildButtons();
  /// Opens the dialog with its two buttons in a random order, and not yet grown in.
  void ShowActiveDialog();
  float LoadProgress() const;
  void CheckForGift(const Gain& gain);
  void OnBarFilled(bool rank_rose);
  void ShowRank(int rank);
  void ScaleBtn();
  void OnNextLevelButtonClicked();

  RankBar bar_;
  Action on_next_level_;
  Action on_leave_;
  ui::Dialog& dialog_;
  GamePlayPriceDialog& gift_;
  LoadingOverlay& loading_screen_;
  Label* rank_label_ = nullptr;
  ui::ProgressBar* progress_bar_ = nullptr;
  ui::Button* watch_ads_button_ = nullptr;
  ui::Button* next_level_button_ = nullptr;
  ui::Button* show_board_button_ = nullptr;

  std::optional<Gain> gain_;
  /// Wins since the last ad.
  int count_ = 0;
};

}  // namespace nook::arcade
