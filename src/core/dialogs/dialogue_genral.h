#pragma once

#include <string>

#include "core/economy/reward.h"
#include "ui/dialog.h"

namespace nook {

/// The general dialog of the menus and the HUD. Set it up with one of the Init operations, which
/// take translated texts, and Open() it. Every button closes it, and an action runs at most once.
/// The buttons are named "Yes", "Close", "OK" and "WatchVideo".
class DialogueGenral : public ui::Dialog {
 public:
  /// Something to buy for a price, or to have for a video.
  struct Offer {
    std::string title;
    std::string text;
    int price = 0;
    int amount = 0;
    bool purchaseWithGems = false;
    bool isCashAvailable = false;
    RewardType iconId = RewardType::HINT;
  };

  DialogueGenral();

  /// A question to confirm, over the hints that the player holds.
  void Init(Action on_yes, std::string title, std::string text, bool is_cash = true);
  void Init(Action on_yes, Action on_video, Action on_close, const Offer& offer);
  void InitSuscessMessage(std::string title, std::string text);
  /// An amount of 0 stands for another spin.
  void InitSpinWheel(std::string title, std::string text, RewardType icon, int amount);
  void InitDailyReward(const std::string& emoji, int amount, const std::string& reward_name);
  void InitResetLevel(Action on_yes, std::string title, std::string text);
  void InitUnlockLevel(Action on_yes, std::string title, std::string text, int amount);
  void InitLifeBuy(Action on_video, Action on_close, std::string title, std::string text);
  /// The notice that a video brought no reward.
  void InitNoAds();

 private:
  void Reset(std::string emoji, std::string title, std::string text);
  void ShowAmount(const std::string& emoji, std::string amount);
  void AddYes(Action on_yes, std::string text);
  void AddNo(Action on_close = {});
  void AddVideo(Action on_video);

  Node& price_row_;
  Emoji& price_icon_;
  Label& item_price_;
};

/// Adds a button named "OK" that only closes the dialog, as the back key then does.
void AddOkButton(ui::Dialog& dialog);

}  // namespace nook
