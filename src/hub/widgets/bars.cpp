/*
 * Builds the hub's two bars and keeps them in step with the player's data. For gems and
 * experience, PlayerBar takes an event only as a signal: it reads the totals from hub_.player, so
 * a repeated event cannot make the counter drift. BottomBar reports each tap to one callback with
 * the page's name, and lights a tab only when Highlight is called. Highlight also turns the main
 * tab into Restart while a board shows, with arming_ holding back the first taps.
 */
#include "hub/widgets/bars.h"

#include "core/helpers/numbers.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/overlay_number.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr int kFlyingGems = 10;
constexpr float kGemInterval = 0.01f;
constexpr float kGemFlightSeconds = 0.8f;
constexpr float kGemScatter = 140;

constexpr float kTabHeight = 128;
constexpr float kRestingTabOpacity = 0.72f;

/// Longer than a double tap: the one that came back to a game must not restart it as well.
constexpr float kRestartArmingSeconds = 0.6f;

struct TabFace {
  const char* page;
  const char* icon;
  const char* caption;
};
constexpr TabFace kMainTab{page::kMain, "sports_esports", "Game"};
constexpr TabFace kRestartTab{page::kMain, "replay", "Restart"};
constexpr TabFace kTabs[] = {kMainTab,
                             {page::kTasks, "task_alt", "Tasks"},
                             {page::kAchievements, "emoji_events", "Awards"},
                             {page::kSignIn, "event_available", "Sign-in"},
                             {page::kSkins, "palette", "Skins"}};

}  // namespace

PlayerBar::PlayerBar(Hub& hub, Node& sky, Action on_return)
    : Node(Layout::Row(ui::kWideGap)),
      hub_(hub),
      sky_(sky),
      return_button_(Add<ui::IconButton>({.name = "Back"}, "arrow_back", std::move(on_return))) {
  Node& rank = Add<Box>({.width = kFill, .height = ui::kSmallestButton}, ui::kShade, kRound,
                        Layout::Row(14, {26, 0, 36, 0}));
  rank.Add<ui::Star>(46);
  level_ = &rank.Add<Label>({.name = "PlayerLevel"}, "", ui::kBody.WithSize(44).OneLine());
  experience_ = &rank.Add<ui::ProgressBar>({.margin = {8, 0, 0, 0}}, ui::kHint, ui::kGlass);
  auto& video = Add<VideoTimer>();

  Node& purse = Add<Box>({.height = ui::kSmallestButton}, ui::kShade, kRound,
                         Layout::Row(12, {24, 0, 30, 0}));
  gem_icon_ = &purse.Add<Emoji>(kGemEmoji, 54);
  Throb(*gem_icon_, 1.1f, 1);
  gems_ = &purse.Add<OverlayNumber>({.name = "GemCount"}, ui::kBody.WithSize(44));
  // InitUI writes to gems_, level_ and experience_, so it can run only once all three exist.
  InitUI();

  Listen(hub.events.AddExpHandle, [this](bool) { LoadExpUI(); });
  Listen(hub.events.GetDiamondHandle, [this](int, bool is_play_ani) { OnGetDiamond(is_play_ani); });
  Listen(hub.events.ConsumeDiamondHandle, [this](int) { OnConsumeGEM(); });
  Listen(hub.events.AdsHandle, [&video](const std::string& timer, bool is_watch) {
    video.OnRefreshAdsTimer(timer, is_watch);
  });
}

void PlayerBar::InitUI() {
  gems_->SetStartNumber(hub_.player.gems());
  LoadExpUI();
  // LoadExpUI starts a fill of 0.3 s; completing it puts the bar at its value at once.
  experience_->CompleteTweens();
}

void PlayerBar::LoadDiamondUI() { gems_->setNum(hub_.player.gems()); }

void PlayerBar::OnGetDiamond(bool is_play_ani) {
  PlaySfx("sound_eff_coin");
  is_play_ani ? PlayGEMAni() : LoadDiamondUI();
}

void PlayerBar::OnConsumeGEM() {
  PlaySfx("sound_eff_coin");
  LoadDiamondUI();
}

// The level is written even if TPlayers has no record for it. The bar then keeps its fill, because
// there is no Exp to measure against. An earlier fill is killed first, so that two never move the
// bar together.
void PlayerBar::LoadExpUI() {
  level_->SetText(std::to_string(hub_.player.lv()));
  const TPlayer* record = hub_.configs.TPlayers.Find(hub_.player.lv());
  if (record == nullptr) return;
  experience_->KillTweens();
  experience_->FillTo(Ratio(hub_.player.exp(), record->Exp), 0.3f);
}

// Ten gems start 0.01 s apart from around the middle of the sky, none of them below it, and each
// flies for 0.8 s. The last one lands after 0.09 + 0.8 = 0.89 s, and only then does the counter
// roll.
void PlayerBar::PlayGEMAni() {
  // Numbers of its own: decoration must not change what a game deals.
  Random random(engine().frame());
  const Sequence flight = NewSequence();
  for (int count = 0; count < kFlyingGems; ++count) {
    const Vec2 scatter{random.Range(-kGemScatter, kGemScatter), random.Range(-kGemScatter, 0.0f)};
    Node& gem = sky_.Add<Emoji>({.at = sky_.bounds().centre() + scatter}, kGemEmoji, 72);
    ui::GrowIn(gem, 0, 0.15f);
    flight.Insert(kGemInterval * static_cast<float>(count),
                  gem.MoveToWorld(gem_icon_->WorldPosition(), kGemFlightSeconds)
                      .Eased(Ease::kInBack)
                      .OnComplete([&gem] { gem.Destroy(); }));
  }
  // The total is read on landing, so gems won or spent during the flight are counted in.
  flight.Call([this] { LoadDiamondUI(); });
}

BottomBar::BottomBar(Hub& hub, std::function<void(const std::string& page)> on_tap)
    : Box(ui::kShade, ui::kCardRadius, Layout::Row(0, 8)) {
  for (const TabFace& tab : kTabs) {
    auto& button = Add<ui::Pressable>({.name = tab.page, .width = kFill, .height = kTabHeight},
                                      kClear, 40, Layout::Column());
    button.SetSound("");
    button.SetAction([on_tap, page = tab.page] { on_tap(page); });
    tabs_[tab.page] = {
        .button = &button,
        .icon = &button.face().Add<Icon>({.align = Align::kCentre}, tab.icon, 58),
        .caption = &button.face().Add<Label>(tab.caption, ui::kCaption.WithSize(32).OneLine())};
  }
  // Looks the sign-in tab up in tabs_, so it has to follow the loop.
  AddLoginDot(hub);
}

void BottomBar::AddLoginDot(Hub& hub) {
  Node& dot = tabs_.at(page::kSignIn)
                  .button->Add<Box>({.name = "LoginDot",
                                     .width = 30,
                                     .height = 30,
                                     .align = Align::kTopRight,
                                     .margin = {0, 8, 44, 0}},
                                    ui::kWrong, kRound);
  const auto check_login = [&hub, &dot] {
    dot.SetActive(hub.login.FirstClaimableDay().has_value());
  };
  // The event reports only later changes, so the dot needs this first check.
  check_login();
  Listen(hub.login.changed, check_login);
}

void BottomBar::Highlight(const std::string& page, bool shows_board) {
  const std::string current = tabs_.contains(page) ? page : page::kMain;
  for (const auto& [name, tab] : tabs_) {
    // No tab is lit while a board shows, not even the main one.
    const bool lit = name == current && !shows_board;
    tab.button->SetFill(lit ? ui::kGlass : kClear);
    tab.button->face().SetOpacity(lit ? 1 : kRestingTabOpacity);
  }
  // Only a change is passed on: a second call with true would lock the Restart button for another
  // 0.6 s.
  if (shows_board != offers_restart_) OfferRestart(shows_board);
}

// Offering Restart blocks the tab and fades it in from 0.25; taps count again after 0.6 s. If the
// board goes after 0.3 s, the fade is killed half-way, so the opacity is put back to 1 and the tab
// answers at once as "Game".
void BottomBar::OfferRestart(bool offered) {
  offers_restart_ = offered;
  const Tab& tab = tabs_.at(page::kMain);
  const TabFace& face = offered ? kRestartTab : kMainTab;
  tab.icon->SetIcon(face.icon);
  tab.caption->SetText(face.caption);

  ui::Pressable& button = *tab.button;
  arming_.Kill();
  button.SetOpacity(1);
  button.SetInteractable(!offered);
  if (!offered) return;
  arming_ = button.FadeTo(1, kRestartArmingSeconds).From(kDimmed).OnComplete([&button] {
    button.SetInteractable(true);
  });
}

}  // namespace nook::hub
