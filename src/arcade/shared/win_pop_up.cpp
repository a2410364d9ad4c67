#include "arcade/shared/win_pop_up.h"

#include "core/economy/video_reward.h"
#include "core/economy/wallet_bar.h"
#include "core/helpers/numbers.h"
#include "core/settings/static_datas.h"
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
  dialog_.Add<WalletBar>({.width = kFill, .align = Align::kTop, .margin = kMargin}, on_leave_, "",
                         std::move(leave_icon));
  BuildRankBar();
  BuildButtons();
  Listen(engine().backgrounded, [this] { StoreGain(); });
}

void PopUpWin::BuildButtons() {
  Node& buttons = dialog_.body().AddColumn(kGap, {.margin = {0, kGap, 0, 0}});
  watch_ads_button_ = &buttons.Add<Button>(
      {.name = "WatchAds"},
      fmt::format("Watch for {} hints", VideoRewardAmount(VideoRewardType::HINTS)),
      [this] { OnHintEarnButtonClicked(*this); }, kHint, "smart_display");
  next_level_button_ = &buttons.Add<Button>({.name = "NextLevel"}, "Next level",
                                            [this] { OnNextLevelButtonClicked(); });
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

void PopUpWin::GameWin(int level, bool first_win) {
  ++count_;
  dialog_.SetTitle(fmt::format("Level {} complete!", level));
  ShowActiveDialog();
  CheckForGift(first_win);
}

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
  StoreGain();
  progress_bar_->KillTweens();
  dialog_.Close();
}

float PopUpWin::LoadProgress() const {
  const float stored = bar_.load();
  if (stored >= 0 && stored <= 1) return stored;
  Log::Warning("The stored rank progress is {}, which is out of range", stored);
  return 0;
}

void PopUpWin::CheckForGift(bool first_win) {
  const float progress = LoadProgress();
  progress_bar_->SetFill(progress);
  ShowRank();
  if (!first_win) return ScaleBtn();

  const float reached = progress + kProgressAdd;
  const bool rank_rises = reached >= 1;
  const int rank = StaticDatas::PlayerRank();
  unstored_gain_ = rank_rises ? Gain{SaturatedSum(rank, 1), 0} : Gain{rank, reached};
  progress_bar_->FillTo(reached, kBarSeconds).Delay(kBarDelay).OnComplete([this, rank_rises] {
    OnBarFilled(rank_rises);
  });
}

void PopUpWin::OnBarFilled(bool rank_rose) {
  StoreGain();
  ScaleBtn();
  if (rank_rose) GiveGift();
}

void PopUpWin::GiveGift() {
  ShowRank();
  gift_.Show(StaticDatas::PlayerRank());
  PlaySound("CorrectScore");
}

void PopUpWin::StoreGain() {
  const std::optional<Gain> gain = std::exchange(unstored_gain_, std::nullopt);
  if (!gain) return;
  StaticDatas::SetPlayerRank(gain->rank);
  bar_.store(gain->progress);
}

void PopUpWin::ShowRank() {
  rank_label_->SetText(fmt::format("Rank {}", StaticDatas::PlayerRank()));
}

void PopUpWin::ScaleBtn() {
  GrowIn(*watch_ads_button_, 0, kButtonSeconds);
  GrowIn(*next_level_button_, kSecondButtonDelay, kButtonSeconds);
}

void PopUpWin::OnNextLevelButtonClicked() {
  const Action go_on = [this] {
    Hide();
    on_next_level_();
  };
  if (count_ < kWinsPerAd) return go_on();
  count_ = 0;
  Log::Info(" Loading ads Full screen ");
  loading_screen_.Show(0, go_on);
}

}  // namespace nook::arcade
