/*
 * Takes the daily gift from the time check to the payment. Init asks the database for the time
 * and, once it has come, refreshes ready_ and queues the panel until the menu is free. The panel's
 * cells, texts and buttons follow ready_, and its collect buttons end in Collect, which pays and
 * closes it. ready_ is a cached answer: UpdateReady must run after anything that alters the stored
 * time, and it emits `changed` even if the answer stays the same.
 */
#include "core/rewards/daily_rewards_manager.h"

#include "core/ads/ads_manager.h"
#include "core/menu/main_menu.h"
#include "core/rewards/reward_dialog.h"
#include "core/settings/static_datas.h"
#include "engine/base/strings.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr Vec2 kCell{186, 220};
constexpr float kCellGap = 20;

/// One day of the calendar: its reward when that is ready, and a lock otherwise.
class RewardController : public Box {
 public:
  RewardController(Reward reward, int day, bool is_next, bool ready)
      : Box(ui::kMist, 36, Layout::Column(4, 8)) {
    SetSize(kCell.x, kCell.y);
    const std::string title = fmt::format("{} {}", Tr("Day"), day + 1);
    Add<Label>(title, ui::kCaption.OneLine().WithColor(is_next ? ui::kInk : ui::kSoftInk));
    // Just the day to come, and just when its gift is ready, gets past this block. While the gift
    // is not ready, that day is told from the other locked ones by its outline.
    if (!is_next || !ready) {
      Add<Icon>({.height = 120}, "lock", 64, ui::kSoftInk.WithAlpha(0.55f)).SetWidth(64);
      if (is_next) SetOutline(ui::kBrand, 6);
      return;
    }
    SetColor(ui::kHint);
    Node& picture = Add<Box>({.width = 92, .height = 92}, ui::kPaper, kRound);
    picture.Add<Emoji>(EmojiOf(reward.type), 68);
    ui::Pulse(picture, 1.15f, 0.8f).Loops(6, Loop::kYoyo);
    Add<Label>(std::to_string(reward.amount), ui::OnPaper(ui::kNote));
  }
};

}  // namespace

void DailyRewardsManager::Init() {
  database_.Init(*this, [this] {
    UpdateReady();
    if (ready_) menu_.WhenFree(*this, [this] { DisplayRewardsWhenReady(); });
  });
}

void DailyRewardsManager::DisplayRewardsWhenReady() {
  // The call may have waited for a free menu, so ready_ is tested again: the gift may have been
  // collected meanwhile.
  if (StaticDatas::IsDailyRewardOpen() != 0 || !ready_) return;
  OpenDailyRewardsPanel();
  StaticDatas::SetIsDailyRewardOpen(1);
}

void DailyRewardsManager::OpenDailyRewardsPanel() {
  // Comes first, because the texts, cells and buttons below are chosen by ready_.
  UpdateReady();
  if (panel_) panel_->Destroy();
  auto& panel = menu_.NewDialog<ui::Dialog>(
      "", Tr("Daily Reward"),
      Tr(ready_ ? "Your gift is ready!" : "A new gift comes every 24 hours."));
  panel.SetName("DailyRewardPanel");
  panel_ = &panel;

  CreateDailyRewards(panel.body());
  if (ready_) {
    AddCollectButtons(panel);
  } else {
    AddOkButton(panel);
  }
  panel.Open();
}

void DailyRewardsManager::CreateDailyRewards(Node& parent) const {
  const std::span<const DailyReward> days = RewardsDatabase::rewards();
  const int next = RewardsDatabase::NextReward();
  Node& cells = parent.Add(Layout::Wrap(kCellGap));
  for (int day = 0; day < Count(days); ++day)
    cells.Add<RewardController>(days[day].reward, day, day == next, ready_);
  parent.Add<RewardStrip>(days[next].reward, Tr(ready_ ? "Today" : "Next gift"));
}

void DailyRewardsManager::AddCollectButtons(ui::Dialog& panel) {
  panel.AddCloseButton();
  ui::Button& collect = panel.AddButton(Tr("Collect"), [this] { Collect(false); });
  collect.SetName("Collect");
  auto& twice = panel.body().Add<ui::Button>({.name = "CollectTwice"}, Tr("Collect twice as much"),
                                             nullptr, ui::kHint, "smart_display");
  // Set after the button is made, because the action needs a reference to the button itself.
  twice.SetAction([this, &collect, &twice] { OnDoubbleRewardButtonClicked(collect, twice); });
}

void DailyRewardsManager::OnDoubbleRewardButtonClicked(Node& collect, Node& twice) {
  // Both buttons go before the video is asked for, so that a second press cannot start another
  // request.
  collect.SetActive(false);
  twice.SetActive(false);
  AdsManager::Instance().ShowRewardBasedVideo(
      *this, [this](int) { Collect(true); }, VideoRewardType::HINTS);
}

void DailyRewardsManager::Collect(bool doubled) {
  // A slow video may answer after the reward has been collected plainly.
  if (!database_.IsRewardReady()) return;
  const int day = RewardsDatabase::NextReward();
  // The binding is a copy, so doubling the amount below leaves the calendar as it is.
  auto [reward, name] = RewardsDatabase::rewards()[day];
  if (doubled) {
    reward.amount *= 2;
    // Compares the text and not the pointers. One spin doubled makes 2, so the key turns into the
    // plural.
    if (name == std::string_view("Spin")) name = "Spins";
  } else {
    RewardsDatabase::SetNextReward(day + 1);
  }
  // Stored before UpdateReady, which then finds no time passed since the last collection and turns
  // ready_ off. A late second call ends at the check above for the same reason.
  database_.UpdateRewardTime();
  reward.Grant();
  UpdateReady();

  if (panel_) panel_->Close();
  const std::string message =
      ToUpper(fmt::format("{} {} {}", Tr("you got"), reward.amount, Tr(name)));
  menu_.NewDialog<RewardDialogBoxController>().Display(reward, message, doubled);
}

void DailyRewardsManager::UpdateReady() {
  ready_ = database_.IsRewardReady();
  changed.Emit();
}

}  // namespace nook
