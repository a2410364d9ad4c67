/*
 * Shows the week of sign-in days and lets the player claim the open one, on the page or in a
 * dialog. Both use SignInDays, which draws the days and hands a tapped one to its owner's
 * callback. The claim goes to hub.login, whose changed signal then redraws the buttons and the
 * claim text, so no view keeps a state of its own. The page follows a claim with an award dialog;
 * the login dialog does not.
 */
#include "hub/pages/activity.h"

#include "engine/graphics/canvas.h"
#include "hub/dialogs/dialog_manager.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/skin.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

using BackKey = DialogManager::BackKey;

constexpr char kTitle[] = "Daily sign-in";
constexpr char kExplanation[] = "Come back every day for gems.\nA missed day restarts the week.";
constexpr int kDaysPerRow = 3;
constexpr float kDayHeight = 250;
constexpr float kDialogPicture = 92;
constexpr float kPagePicture = 150;

/// The week as buttons on paper: two rows of three, and the last day across the foot.
class SignInDays : public Node {
 public:
  // A new skin and a changed day both rebuild all the buttons, since colours and icons are chosen
  // when a button is made.
  SignInDays(Hub& hub, float picture_side, std::function<void(int day)> on_tap)
      : Node(Layout::Column(ui::kGap)),
        hub_(hub),
        picture_side_(picture_side),
        on_tap_(std::move(on_tap)) {
    FollowSkin(*this, hub, [this](const SkinLook&) { InitUI(); });
    Listen(hub.login.changed, [this] { InitUI(); });
  }

 private:
  void InitUI() {
    DestroyChildren();
    for (int first = 1; first <= LoginData::kDays; first += kDaysPerRow) {
      Node& row = AddRow(ui::kGap, {.height = kFill, .min_height = kDayHeight});
      // The rows start at days 1, 4 and 7. The cap leaves day 7 alone in the last one, where its
      // filling width takes the whole row.
      const int last = std::min(first + kDaysPerRow - 1, LoginData::kDays);
      for (int day = first; day <= last; ++day) AddDay(row, day);
    }
  }

  void AddDay(Node& row, int day) {
    const TActivity* record = hub_.configs.TActivitys.Find(day);
    // Without a record there is no award to show, so the day gets no button.
    if (record == nullptr) return;
    const SkinLook& skin = LookOfSkin(hub_.player.GetLocalSkinID());
    const bool claimed = hub_.login.StateOf(day) == DayState::kClaimed;
    auto& button = row.Add<ui::Pressable>(
        {.name = fmt::format("Day{}", day), .width = kFill, .height = kFill},
        claimed ? skin.claimed : skin.running, ui::kButtonRadius, Layout::Column(6));
    // Every day can be tapped; LoginData::Claim turns down one that is not claimable.
    button.SetAction([this, day] { Call(on_tap_, day); });
    Node& face = button.face();
    face.Add<Label>(fmt::format("Day {}", day), ui::Soft(ui::kCaption));
    if (claimed) {
      face.Add<Icon>({.name = "img_finish", .align = Align::kCentre}, "check_circle", picture_side_,
                     ui::kAction);
    } else {
      face.Add<Emoji>({.align = Align::kCentre}, kGemEmoji, picture_side_);
    }
    face.Add<Label>(std::to_string(record->Item), ui::OnPaper(ui::kBody));
  }

  Hub& hub_;
  float picture_side_;
  std::function<void(int)> on_tap_;
};

void DrawRays(Canvas& canvas, Rect bounds) {
  constexpr int kRays = 10;
  // A ray takes half of its share of the circle: 180 / 10 gives 18 degrees of ray and then 18 of
  // gap, so the rays start at 0, 36 and so on up to 324.
  constexpr float kSweep = 180.0f / kRays;
  for (int ray = 0; ray < kRays; ++ray) {
    canvas.FillSector(bounds.centre(), bounds.width / 2, 2 * kSweep * static_cast<float>(ray),
                      kSweep, ui::kHint.WithAlpha(0.45f));
  }
}

/// The award of one day, on slowly turning rays.
class ActivityDialog : public HubDialog {
 public:
  explicit ActivityDialog(const TActivity& day) : HubDialog("", fmt::format("Day {}", day.ID)) {
    Node& picture = body().Add({.width = 380, .height = 380, .align = Align::kCentre});
    Node& rays = picture.Add<Drawing>({.width = kFill, .height = kFill}, DrawRays);
    // Half a turn is five steps of 36 degrees, so the rays end as they began and the loop shows no
    // jump.
    rays.RotateTo(180, 2).Eased(Ease::kLinear).Loops(kForever);
    picture.Add<Emoji>(kGemEmoji, 190);
    body().Add<Label>(fmt::format("+{}", day.Item), ui::OnPaper(ui::kTitle));
    AddClosingButton("OK", {});
  }
};

}  // namespace

Activity::Activity(Hub& hub) : HubPage(hub, kTitle, kExplanation) {
  Node& card = Add<ui::Card>({.height = kFill}, Layout::Column(0, ui::kWideGap));
  card.Add<SignInDays>({.height = kFill}, hub, kPagePicture,
                       [this](int day) { OnClickButton(day); });
  auto& claim = Add<ui::Button>({.name = "Claim"}, "", [this] {
    // Looks the day up at the press, since it can change while the page is open.
    if (const std::optional<int> day = hub_.login.FirstClaimableDay()) OnClickButton(*day);
  });
  const auto refresh = [this, &claim] {
    const std::optional<int> day = hub_.login.FirstClaimableDay();
    claim.SetEnabled(day.has_value());
    claim.SetText(day ? fmt::format("Claim day {}", *day) : "Come back tomorrow");
  };
  // Sets the first text and state; the signal covers the later changes.
  refresh();
  Listen(hub.login.changed, refresh);
}

void Activity::OnClickButton(int day) {
  // A successful claim also proves that the day has a record, which ShowAwards dereferences
  // unchecked.
  if (hub_.login.Claim(day)) ShowAwards(day);
}

void Activity::ShowAwards(int day) {
  hub_.dialogs.show<ActivityDialog>(BackKey::kCloses, *hub_.configs.TActivitys.Find(day));
}

void ShowLoginRewards(Hub& hub) {
  if (hub.player.IsNewUser() || !hub.login.FirstClaimableDay()) return;
  auto& dialog = hub.dialogs.show<HubDialog>(BackKey::kIgnored, "", kTitle, kExplanation);
  dialog.body().Add<SignInDays>(hub, kDialogPicture, [&hub](int day) { hub.login.Claim(day); });
  dialog.AddClosingIcon("Close", "close", {});
  // The check at the top ensures that a day is claimable here, so "Claim" is the right first text.
  // Tapping a day claims it without this button, which then reads "OK" and only closes the dialog.
  ui::Button& claim = dialog.AddClosingButton("Claim", [&hub] {
    if (const std::optional<int> day = hub.login.FirstClaimableDay()) hub.login.Claim(*day);
  });
  dialog.Listen(hub.login.changed,
                [&hub, &claim] { claim.SetText(hub.login.FirstClaimableDay() ? "Claim" : "OK"); });
}

}  // namespace nook::hub
