/*
 * Shows the daily tasks and the achievements as rows with a goal, a bar and a claim button.
 * ProgressPage holds the rows by id and redraws them; TaskPage and Achive choose which ids get a
 * row, fill it in BindDataToUI and handle its tap in OnClickButton. Rows keep no progress of their
 * own, as each refresh reads the hub's records anew. A refresh follows a tap, a signal from the
 * hub or the page being enabled, and gems are paid only once Finish has accepted the claim.
 */
#include "hub/pages/progress_pages.h"

#include <ranges>

#include "core/helpers/numbers.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/skin.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr float kEntranceDistance = 900;
constexpr float kEntranceSeconds = 0.2f;
constexpr float kEntranceInterval = 0.05f;

/// What the page says of a task; `goal` takes its target.
struct TaskWording {
  const char* emoji;
  const char* title;
  const char* goal;
};

// The table is read by the id's distance from kTaskBlocksRemoved, so its entries must stand in the
// order of consecutive task ids. An id beyond it gives null, and TaskPage then makes no row.
const TaskWording* WordingOf(int task) {
  static constexpr TaskWording kWordings[] = {{"🧱", "Clear the way", "Merge {} blocks"},
                                              {"👆", "Keep moving", "Play {} numbers"},
                                              {"➕", "Count up", "Make {} in MERGE PLUS"},
                                              {"🚀", "Double up", "Make {} in FRANTIC TALLY"}};
  const int index = task - kTaskBlocksRemoved;
  return IsIndex(kWordings, index) ? &kWordings[index] : nullptr;
}

/// The last two digits of a tier's id number its icon, from 1.
const char* IconOf(const TAchive& tier) {
  static constexpr const char* kIcons[] = {"🥉", "🥈", "🥇", "🏆", "👑"};
  // The clamp keeps every id inside the list: an ending of 00 gives the first icon, 03 the third
  // and 08 the last.
  return kIcons[std::clamp(tier.ID % 100, 1, Count(kIcons)) - 1];
}

const char* ButtonIconOf(ProgressStatus status) {
  if (status == ProgressStatus::kRunning) return "hourglass_top";
  return status == ProgressStatus::kClaimable ? "redeem" : "check";
}

}  // namespace

/// A goal, a bar that shows how near it is, and the button that claims its award.
class ProgressRow : public ui::Card {
 public:
  struct Content {
    std::string emoji;
    std::string title;
    std::string goal;
    int counter;
    int target;
    int award;
    ProgressStatus status;
  };

  // The widgets start empty. Show fills them through the kept pointers, so a refresh changes them
  // in place and builds nothing.
  ProgressRow(int id, Action on_tap) : Card(Layout::Row(ui::kGap, {ui::kGap, 16, ui::kGap, 22})) {
    badge_ = &Add<ui::Badge>("", id);
    Node& middle = AddColumn(2, {.width = kFill});
    title_ = &middle.Add<Label>("", ui::Left(ui::OnPaper(ui::kBody)).WithSize(44).OneLine());
    goal_ = &middle.Add<Label>("", ui::Left(ui::Soft(ui::kCaption)).OneLine());
    Node& meter = middle.AddRow(16);
    bar_ = &meter.Add<ui::ProgressBar>();
    count_ = &meter.Add<Label>("", ui::Soft(ui::kCaption).WithSize(32).OneLine());

    button_ = &Add<ui::Pressable>({.name = fmt::format("Claim{}", id), .width = 170, .height = 150},
                                  ui::kMist, 40, Layout::Column(2));
    button_->SetAction(std::move(on_tap));
    icon_ = &button_->face().Add<Icon>({.align = Align::kCentre}, "", 52, ui::kInk);
    award_ = &button_->face().Add<Label>("", ui::OnPaper(ui::kCaption).OneLine());
  }

  void Show(const Content& content, const SkinLook& skin) {
    badge_->emoji().SetEmoji(content.emoji);
    title_->SetText(content.title);
    goal_->SetText(content.goal);
    // The colour goes by the counter alone, so a full bar looks the same before and after its
    // award is claimed.
    bar_->SetColor(content.counter >= content.target ? ui::kAction : skin.accent);
    bar_->SetFill(Ratio(content.counter, content.target));
    count_->SetText(fmt::format("{}/{}", content.counter, content.target));
    button_->SetFill(skin.ColorOf(content.status));
    icon_->SetIcon(ButtonIconOf(content.status));
    award_->SetText(GemsText(content.award));
  }

 private:
  ui::Badge* badge_;
  Label* title_;
  Label* goal_;
  ui::ProgressBar* bar_;
  Label* count_;
  ui::Pressable* button_;
  Icon* icon_;
  Label* award_;
};

void ProgressPage::AddProgressRow(int id) {
  rows_[id] = &Add<ProgressRow>({.height = kFill}, id, [this, id] {
    OnClickButton(id);
    // Redraws whatever the tap did, so the row need not wait for a signal.
    Refresh();
  });
}

void ProgressPage::Refresh() {
  for (const auto& [id, row] : rows_) BindDataToUI(id, *row);
}

void ProgressPage::OnEnable() {
  Refresh();
  EntranceAni();
}

void ProgressPage::EntranceAni() {
  float delay = 0;
  for (ProgressRow* row : std::views::values(rows_)) {
    // A page enabled again during its entrance would otherwise have old tweens working against the
    // new ones.
    row->KillTweens();
    // Hides the row until its delay is over, so that it is not seen waiting. The fourth row
    // appears after 0.15 seconds and is in place after 0.35.
    row->SetOpacity(0);
    row->OffsetTo(Vec2{}, kEntranceSeconds)
        .From(Vec2{0, kEntranceDistance})
        .Delay(delay)
        .OnStart([row] { row->SetOpacity(1); });
    delay += kEntranceInterval;
  }
}

TaskPage::TaskPage(Hub& hub) : ProgressPage(hub, "Daily tasks") {
  Node& banner = Add<ui::Tray>({.height = Share(1.8f)}, Layout::Column(12, ui::kGap));
  banner.Add<Emoji>({.align = Align::kCentre}, "🎯", 180);
  summary_ = &banner.Add<Label>("", ui::kQuestion);
  banner.Add<Label>("The tasks start again every day.", ui::kNote.WithColor(ui::kSoftWhite));
  for (const TTask& task : hub.configs.TTasks) {
    // Leaving out tasks without a wording lets BindDataToUI dereference WordingOf unchecked.
    if (WordingOf(task.ID) != nullptr) AddProgressRow(task.ID);
  }
  Listen(hub.events.OnRefreshTaskHandle, [this](int) { Refresh(); });
  // The timer sends this after the daily reset, so the rows and the summary read the restarted
  // records.
  Listen(hub.timer.RefreshHandle, [this] { Refresh(); });
}

void TaskPage::Refresh() {
  ProgressPage::Refresh();
  const Table<TTask>& tasks = hub_.configs.TTasks;
  // Counts over the whole table, so a task without a row is included, and every task needs a
  // record because Get is dereferenced. A claimable task already counts as done.
  const auto done = std::ranges::count_if(tasks, [this](const TTask& task) {
    return hub_.tasks.Get(task.ID)->status != ProgressStatus::kRunning;
  });
  summary_->SetText(fmt::format("{} of {} done today", done, Count(tasks)));
}

void TaskPage::BindDataToUI(int id, ProgressRow& row) {
  const TTask& task = *hub_.configs.TTasks.Find(id);
  const LocalData& record = *hub_.tasks.Get(id);
  const TaskWording& wording = *WordingOf(id);
  // A counter past the target is cut for display, so 130 of 100 reads 100/100. The goal is picked
  // at run time, which is why its format string needs fmt::runtime.
  row.Show({.emoji = wording.emoji,
            .title = wording.title,
            .goal = fmt::format(fmt::runtime(wording.goal), task.Value),
            .counter = std::min(record.value, task.Value),
            .target = task.Value,
            .award = task.Item,
            .status = record.status},
           LookOfSkin(hub_.player.GetLocalSkinID()));
}

void TaskPage::OnClickButton(int id) {
  const ProgressStatus status = hub_.tasks.Get(id)->status;
  // Tapping a running task emits an event for the hub to act on; a claimed one only brings a
  // message.
  if (status == ProgressStatus::kRunning) return hub_.events.DoClickBottom.Emit();
  if (status == ProgressStatus::kClaimed) return hub_.Toast(message::kTaskClaimed);
  PlaySfx("sound_eff_task");
  // Finish has the last word, and the gems depend on its result, so one claim cannot pay twice.
  if (hub_.tasks.Finish(id)) hub_.player.AddDiamond(hub_.configs.TTasks.Find(id)->Item);
}

Achive::Achive(Hub& hub) : ProgressPage(hub, "Achievements") {
  // A kind without a tier gets no row, so the methods below can dereference TierOf unchecked.
  for (int type = kLevelsGained; type <= kHighestFranticTally; ++type) {
    if (hub.achievements.TierOf(type) != nullptr) AddProgressRow(type);
  }
  Listen(hub.events.OnRefreshAchiveHandle, [this](int) { Refresh(); });
}

void Achive::BindDataToUI(int type, ProgressRow& row) {
  const TAchive& tier = *hub_.achievements.TierOf(type);
  const LocalData& record = *hub_.achievements.Get(type);
  row.Show({.emoji = IconOf(tier),
            .title = tier.Title,
            .goal = tier.Desc,
            .counter = record.value,
            .target = tier.Value,
            .award = tier.Item,
            .status = record.status},
           LookOfSkin(hub_.player.GetLocalSkinID()));
}

void Achive::OnClickButton(int type) {
  const ProgressStatus status = hub_.achievements.Get(type)->status;
  if (status == ProgressStatus::kRunning) return hub_.Toast(message::kAchievementRunning);
  if (status == ProgressStatus::kClaimed) return hub_.Toast(message::kAchievementDone);
  // Read before Finish, which moves the kind on to its next tier; afterwards TierOf would give
  // that tier's award instead.
  const int award = hub_.achievements.TierOf(type)->Item;
  if (!hub_.achievements.Finish(type)) return;
  hub_.player.AddDiamond(award);
  ShowVideoConfirm(hub_, award, message::kAchievementAward, ConfirmType::VIDEO2);
  PlaySfx("sound_eff_achive");
}

}  // namespace nook::hub
