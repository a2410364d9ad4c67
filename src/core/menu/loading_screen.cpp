/*
 * Runs the pages with a progress bar that lead from one scene to the next. The start-up page waits
 * a few seconds, preparing the catalogue and the scores meanwhile, and then loads the main menu.
 * The page between scenes waits briefly, asks for a full-screen ad and loads the stored scene once
 * the ad's callback runs. Both end in the same coroutine, which loads the scene held back, mirrors
 * its progress in the bar and then activates it.
 */
#include "core/menu/loading_screen.h"

#include "core/ads/ads_manager.h"
#include "core/catalogue/games_container.h"
#include "core/catalogue/level_info_container.h"
#include "core/score/user_score_data_base.h"
#include "core/settings/navigation.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kStartUpSeconds = 5;
constexpr float kStartUpFill = 0.03f;
constexpr float kSecondsBeforeAd = 1.1f;
constexpr float kSecondsBeforeLoad = 0.01f;
constexpr Insets kBarMargin{130, 0};

constexpr std::string_view kName = "MINDNOOK";
constexpr int kNameRow = 4;
constexpr float kTileInterval = 0.09f;
constexpr float kWaveStart = 1.8f;
constexpr float kWavePeriod = 1.6f;
constexpr float kHopSeconds = 0.22f;
constexpr Vec2 kHop{0, -26};

// The program's name in letter tiles, which pop in and then hop in a wave.
void AddNameTiles(Node& parent) {
  Node& grid = parent.Add(Layout::Grid(kNameRow, 22, {180, 188}));
  for (int i = 0; i < Count(kName); ++i) {
    auto& tile =
        grid.Add<ui::Tile>(std::string(1, kName[i]), i < kNameRow ? ui::kPaper : ui::kHint);
    ui::GrowIn(tile, kTileInterval * (i + 2));
    // Two legs of 0.22 s and a wait of 1.16 s make up the period of 1.6 s. The delay staggers
    // neighbouring tiles by 0.09 s, which turns the single hops into a wave.
    tile.NewSequence()
        .Append(tile.OffsetTo(kHop, kHopSeconds).From(Vec2{}).Loops(2, Loop::kYoyo))
        .Wait(kWavePeriod - 2 * kHopSeconds)
        .Delay(kWaveStart + kTileInterval * i)
        .Loops(kForever);
  }
}

// A little each frame, so that the menu does not stall over it as it opens.
Step PrepareMenu() {
  for (int game = 0; game < Count(GamesContainer::Instance().GamesList()); ++game) {
    co_await NextFrame();
    LevelInfoContainer::Instance().GetLevelInfoList(game);
  }
  co_await NextFrame();
  UserScoreDataBase::Instance();
}

}  // namespace

// Each initialiser adds a child, and members are initialised in the order of their declaration, so
// the order of the fields in the header is the order down the page.
LoadingPage::LoadingPage(float initial_fill)
    : showpiece_(AddColumn(56, {.height = kFill})),
      status_(Add<Label>({.name = "Status"}, Tr("Loading"), ui::kBody)),
      bar_(Add<ui::ProgressBar>({.margin = kBarMargin}, ui::kHint, ui::kShade, 32)),
      percentage_(Add<Label>({.name = "Percentage", .margin = {0, 0, 0, 160}}, "0%",
                             ui::kNote.WithColor(ui::kSoftWhite))) {
  bar_.SetFill(initial_fill);
}

Step LoadingPage::LoadScene(std::string scene) {
  Scenes& scenes = engine().scenes();
  scenes.LoadHeld(std::move(scene));
  // The scene is held, so its progress stops at kReadyProgress until Activate(); the bar is filled
  // by hand after the loop.
  while (scenes.progress() != Scenes::kReadyProgress) {
    ShowProgress(scenes.progress());
    co_await NextFrame();
  }
  ShowProgress(1);
  status_.SetText(Tr("Loading Complete"));
  // The full bar gets its frame before the scene goes.
  co_await NextFrame();
  scenes.Activate();
}

void LoadingPage::ShowProgress(float progress) {
  bar_.SetFill(progress);
  // The cast cuts off the fraction: 0.456 shows as 45%, and 100% needs the full 1.
  percentage_.SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
}

LoadingSceneController::LoadingSceneController() : LoadingPage(kStartUpFill) {
  ui::GrowIn(showpiece().Add<Emoji>({.align = Align::kCentre}, "🧠", 270), 0, 0.5f);
  AddNameTiles(showpiece());
  ui::RiseIn(showpiece().Add<Label>(Tr("A little puzzling every day."), ui::kButtonText), 1);
}

void LoadingSceneController::OnStart() {
  // Runs beside the wait in LoadingLevel(), not before it, so the preparation uses the start-up
  // seconds instead of adding to them.
  Run(PrepareMenu());
  GoToLevel();
}

void LoadingSceneController::GoToLevel() {
  Navigation::SetSelectedMenu(Navigation::Menu::kHome);
  Run(LoadingLevel());
}

Step LoadingSceneController::LoadingLevel() {
  co_await Wait(kStartUpSeconds);
  co_await LoadScene(kMainMenuScene);
}

LoadingScreen::LoadingScreen(std::string emoji, std::string title) : LoadingPage(0) {
  auto& badge = showpiece().Add<Box>({.width = 360, .height = 360}, ui::kPaper, 96);
  badge.Add<Emoji>(std::move(emoji), 240);
  ui::GrowIn(badge, 0, 0.4f);
  showpiece().Add<Label>(std::move(title), ui::kTitle);
}

Step LoadingScreen::DisplayFullScreenAds() {
  Log::Debug(" Loading ads Full screen ");
  co_await Wait(kSecondsBeforeAd);
  // This coroutine ends here. The way on is started by the callback, so the page stays up until
  // the ads manager reports back.
  AdsManager::Instance().ShowFullScreenAds(*this, [this] {
    Run(LoadingLevel());
    Log::Debug("FullscreenAdsHomeCallback == going back ");
  });
}

Step LoadingScreen::LoadingLevel() {
  co_await Wait(kSecondsBeforeLoad);
  const std::string scene = Navigation::LoadSceneName();
  // An unknown scene leads back to the menu, which should then open on its game list.
  if (!engine().scenes().Has(scene)) Navigation::SetSelectedMenu(Navigation::Menu::kHome);
  co_await LoadScene(scene);
}

}  // namespace nook
