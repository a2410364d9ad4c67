/*
 * Switches the scene between its screens and keeps the recorded progress in step with the board.
 * Choosing a mode sets `mode_`, which loading, recording and moving on all read afterwards. The
 * board announces a win twice: LevelWon, on the deciding tap, records the progress, and
 * LevelCompleted, once the last pour has landed, starts the confetti and then the pop-up. From
 * there the next level goes straight onto the panel that is already in use.
 */
#include "arcade/watersort/controller.h"

#include "arcade/shared/shared_ui_manager.h"
#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "engine/base/lists.h"
#include "engine/widgets/effects.h"

namespace nook::arcade::watersort {
namespace {

constexpr float kWinEffectDelay = 0.3f;
constexpr float kWinEffectSeconds = 1;
constexpr RankBar kRankBar{StaticDatas::PlayerRankProgressForWaterSoft,
                           StaticDatas::SetPlayerRankProgressForWaterSoft};

void LoadMainMenu() { SharedUIManager::Instance().LoadMainMenu(); }

}  // namespace

UIManager::UIManager()
    : resources_(engine().assets(), engine().store()),
      mode_screen_(
          Add<ModeScreen>("🧪", "WATER SORT", "Pour until each color has a tube of its own.")),
      levels_panel_(Add<ShowHidable>()),
      level_list_(levels_panel_.Add<LevelList>([this](int level) { Play(level); },
                                               [this] { ShowModes(); }, ui::kTapSound)),
      game_play_panel_(Add<GamePlayPanel>([this] { OnBackButtonClicked(); })),
      win_pop_up_(Add<PopUpWin>(
          kRankBar, [this] { LoadNextLevel(); }, LoadMainMenu, "home")) {
  // The buttons are stored in the order of `kModes`, which is also the order of the enum's values,
  // so ShowModes can index them by mode. Changing one order alone would put progress on the wrong
  // button.
  for (GameMode mode : kModes) {
    mode_buttons_.push_back(
        &mode_screen_.AddMode(NameOf(mode), [this, mode] { ShowLevels(mode); }));
  }
  mode_screen_.SetActive(false);
  Listen(game_play_panel_.board().LevelWon, [this] {
    const int level = game_play_panel_.board().level().no;
    win_pop_up_.RecordWin(resources_.CompleteLevel(mode_, level));
  });
  Listen(game_play_panel_.board().LevelCompleted, [this] { Run(CelebrateWin()); });
}

void UIManager::OnStart() {
  Volumes::ApplyStored();
  Volumes::StartMusic();
  ShowModes();
}

void UIManager::ShowModes() {
  if (levels_panel_.Showing()) levels_panel_.Hide(false);
  for (GameMode mode : kModes) {
    mode_buttons_[static_cast<size_t>(mode)]->SetProgress(resources_.GetCompletedLevel(mode),
                                                          Count(resources_.GetLevels(mode)));
  }
  mode_screen_.SetActive(true);
}

void UIManager::ShowLevels(GameMode mode) {
  mode_ = mode;
  mode_screen_.SetActive(false);
  if (levels_panel_.Showing()) levels_panel_.Hide(false);
  levels_panel_.Show();
  level_list_.ShowLevels(NameOf(mode), Count(resources_.GetLevels(mode)),
                         resources_.GetCompletedLevel(mode));
}

void UIManager::Play(int level) {
  levels_panel_.Hide();
  game_play_panel_.Load({mode_, resources_.GetLevel(mode_, level)});
  game_play_panel_.Show();
}

void UIManager::OnBackButtonClicked() {
  game_play_panel_.board().RemoveAllHolder();
  game_play_panel_.Hide(false);
  ShowLevels(mode_);
}

// The pop-up comes 1.3 seconds after the last pour lands. The panel's buttons do nothing while the
// board's state is Over, so the board still holds the won level when its number is read at the
// end.
Step UIManager::CelebrateWin() {
  co_await Wait(kWinEffectDelay);
  PlayConfetti(*this, WorldPosition());
  co_await Wait(kWinEffectSeconds);
  win_pop_up_.GameWin(game_play_panel_.board().level().no);
}

// Level numbers start at 1 and have no gaps, so the next is one higher. After level 40 of 40 it
// looks for 41, finds none, and clears the board before the message leads to the main menu.
void UIManager::LoadNextLevel() {
  const int next = game_play_panel_.board().level().no + 1;
  if (resources_.HasLevel(mode_, next)) {
    game_play_panel_.Load({mode_, resources_.GetLevel(mode_, next)});
    return;
  }
  game_play_panel_.board().RemoveAllHolder();
  SharedUIManager::Instance().pop_up_panel().ShowAsInfo(
      "Congratulations!", "You have successfully completed this Game Mode", LoadMainMenu);
}

}  // namespace nook::arcade::watersort
