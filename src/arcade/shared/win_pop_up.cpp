/*
 * Records a win and then plays it out. RecordWin saves the rank, the gift owed and the bar, and
 * leaves a Gain behind; GameWin opens the dialog and uses that Gain up in CheckForGift. For a
 * first win the bar fills before the buttons grow and a gift is offered, and for a repeated one
 * both happen at once. For a first win, RecordWin must come before GameWin, or the win is shown as
 * a repeat.
 */
#include "arcade/shared/win_pop_up.h"

#include "core/economy/video_reward.h"
#include "core/economy/wallet_bar.h"
#include "core/helpers/numbers.h"
#include "core/settings/static_datas.h"
#include "engine/services/store.h"
#include "ui/toast.h"
#include "ui/ui.h"

namespace nook::arcade {
namespace {

using namespace ui;

constexpr float kProgressAdd = 0.2f;
constexpr float kBarDelay = 0.6f;
constexpr float kBarSeconds = 1;
constexpr float kButtonSeconds = 0.5f;
constexpr float kSecondButtonDelay = 0.1f;
constexpr int kWinsPerAd = 4;

constexpr float kBarHeight = 32;
constexpr float kBarGap = 14;
constexpr float kGiftSize = 110;

void OnHintEarnButtonClicked(Node& owner) {
  WatchVideoFor(owner, VideoRewardType::HINTS, [](int amount) {
    if (amount == 0) return ToastMessage::ShowToastOnUiThread("No reward this time");
    PlayRewardSound();
  });
}

}  // namespace

PopUpWin::PopUpWin(RankBar bar, Action on_next_level, Action on_leave, std::string leave_icon)
    : bar_(bar),
      on_next_level_(std::move(on_next_level)),
      on_leave_(std::move(on_leave)),
      dialog_(Add<Dialog>("🎉")),
      gift_(Add<GamePlayPriceDialog>()),
      loading_screen_(Add<LoadingOverlay>(0)) {
  SetSize(kFill, kFill);
  // The member is passed because the parameter of the same name has been moved from.
  dialog_.Add<WalletBar>({.width = kFill, .align = Align::kTop, .margin = kMargin}, on_leave_, "",
                         std::move(leave_icon));
  BuildRankBar();
  BuildButtons();
}

void PopUpWin::BuildButtons() {
  Node& buttons = dialog_.body().AddColumn(kGap, {.margin = {0, kGap, 0, 0}});
  watch_ads_button_ = &buttons.Add<Button>(
      {.name = "WatchAds"},
      fmt::format("Watch for {} hints", VideoRewardAmount(VideoRewardType::HINTS)),
      [this] { OnHintEarnButtonClicked(*this); }, kHint, "smart_display");
  next_level_button_ = &buttons.Add<Button>({.name = "NextLevel"}, "Next level",
                                            [this] { OnNextLevelButtonClicked(); });
  // This button belongs to the pop-up and not to the dialog, so it can stay visible while ShowHud
  // has the dialog switched off.
  show_board_button_ = &Add<Button>({.width = kFill, .align = Align::kBottom, .margin = kMargin},
                                    "Continue", [this] { ShowHud(true); });
  show_board_button_->SetActive(false);
}

void PopUpWin::BuildRankBar() {
  auto& row = dialog_.body().Add<Box>(kMist, kButtonRadius, Layout::Row(kWideGap, kWideGap));
  Node& column = row.AddColumn(kBarGap, {.width = kFill});
  rank_label_ = &column.Add<Label>({.name = "Rank"}, "", Left(OnPaper(kBody)));
  progress_bar_ = &column.Add<ProgressBar>({.name = "RankBar"}, kBrand, kPaper, kBarHeight);
  row.Add<Emoji>("🎁", kGiftSize);
}

// Each first win adds a fifth: from 0.8 the bar reaches 1, the rank rises, a gift is owed, and 0
// is stored for the next round. A repeated win leaves the store as it is and records a Gain that
// goes nowhere.
void PopUpWin::RecordWin(bool first_win) {
  const float from = LoadProgress();
  gain_ = Gain{.from = from, .to = from, .first_win = first_win};
  if (!first_win) return;
  gain_->to = from + kProgressAdd;
  gain_->rank_rose = gain_->to >= 1;
  if (gain_->rank_rose) {
    StaticDatas::SetPlayerRank(SaturatedSum(StaticDatas::PlayerRank(), 1));
    GamePlayPriceDialog::Owe();
  }
  bar_.store(gain_->rank_rose ? 0 : gain_->to);
  // Flushed after the rank, the gift and the bar are written and before any animation, so closing
  // the program during the celebration does not cost the player the win.
  engine().store().Flush();
}

void PopUpWin::GameWin(int level) {
  ++count_;
  dialog_.SetTitle(fmt::format("Level {} complete!", level));
  ShowActiveDialog();
  // A win that was not recorded beforehand is shown as a repeat, with the bar standing still.
  if (!gain_) RecordWin(false);
  // The exchange empties gain_, so the next win cannot replay this one.
  CheckForGift(*std::exchange(gain_, std::nullopt));
}

// Sends one of the two buttons to the front of the column's order at random, so either may come
// first. Both start at scale 0, with tweens left from an earlier win stopped, and stay unseen
// until ScaleBtn grows them.
void PopUpWin::ShowActiveDialog() {
  (engine().random().Chance(0.5f) ? watch_ads_button_ : next_level_button_)->SendToBack();
  for (Button* button : {watch_ads_button_, next_level_button_}) {
    button->KillTweens();
    button->SetScale(0);
  }
  dialog_.Open();
}

void PopUpWin::GameLoose() {
  Hide();
  auto& page = Add<Dialog>("🍀", "Not this time");
  // A new page is made for each loss, so it has to remove itself on closing or they would pile up.
  page.DestroyWhenClosed();
  page.AddCloseButton(on_leave_);
  page.Open();
}

void PopUpWin::ShowHud(bool show) {
  if (!dialog_.is_open()) return;
  dialog_.SetActive(show);
  show_board_button_->SetActive(!show);
}

void PopUpWin::Hide() {
  show_board_button_->SetActive(false);
  // Stops a fill still under way, whose completion would otherwise grow the buttons and offer a
  // gift after the player has moved on.
  progress_bar_->KillTweens();
  dialog_.Close();
}

float PopUpWin::LoadProgress() const {
  const float stored = bar_.load();
  // A stored NaN fails both comparisons and so falls through to 0 as well.
  if (stored >= 0 && stored <= 1) return stored;
  Log::Warning("The stored rank progress is {}, which is out of range", stored);
  return 0;
}

void PopUpWin::CheckForGift(const Gain& gain) {
  progress_bar_->SetFill(gain.from);
  const int rank = StaticDatas::PlayerRank();
  // RecordWin has already raised the stored rank. On a rise from 4 to 5 the label reads 4 while
  // the bar fills, and OnBarFilled changes it to 5.
  ShowRank(gain.rank_rose ? rank - 1 : rank);
  if (!gain.first_win) {
    ScaleBtn();
    // A gift left unclaimed earlier is offered here too; Offer does nothing when none is owed.
    gift_.Offer();
    return;
  }
  progress_bar_->FillTo(gain.to, kBarSeconds).Delay(kBarDelay).OnComplete([this, gain] {
    OnBarFilled(gain.rank_rose);
  });
}

void PopUpWin::OnBarFilled(bool rank_rose) {
  ShowRank(StaticDatas::PlayerRank());
  ScaleBtn();
  if (rank_rose) PlaySound("CorrectScore");
  gift_.Offer();
}

void PopUpWin::ShowRank(int rank) { rank_label_->SetText(fmt::format("Rank {}", rank)); }

void PopUpWin::ScaleBtn() {
  GrowIn(*watch_ads_button_, 0, kButtonSeconds);
  GrowIn(*next_level_button_, kSecondButtonDelay, kButtonSeconds);
}

void PopUpWin::OnNextLevelButtonClicked() {
  const Action go_on = [this] {
    Hide();
    on_next_level_();
  };
  // count_ grows by one in each GameWin. After wins 1 to 3 the tap goes straight on; after the
  // fourth the count returns to 0 and the loading screen is given go_on to run.
  if (count_ < kWinsPerAd) return go_on();
  count_ = 0;
  Log::Info(" Loading ads Full screen ");
  loading_screen_.Show(0, go_on);
}

}  // namespace nook::arcade
