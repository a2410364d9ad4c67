/*
 * Runs the line puzzle scene by switching between three windows that all exist from the start.
 * Choosing a pack stores it as the current one and leads to its levels, and choosing a level
 * starts the game with that pack. Progress is read from the shared GameManager.
 */
#include "arcade/oneline/controller.h"

#include "arcade/oneline/hint_pop_ups.h"
#include "core/settings/volumes.h"
#include "engine/base/lists.h"
#include "engine/engine.h"

namespace nook::arcade::oneline {

WindowManager::WindowManager()
    : game_(engine().Service<GameManager>()),
      mode_window_(
          Add<ModeScreen>("✏️", "LINE PUZZLES", "Cover the whole board with a single line.")),
      levels_window_(Add<ui::TweenContoller>()),
      level_list_(levels_window_.Add<LevelList>(
          [this](int level) {
            // game_window_ is constructed after this list, which works because the callback runs
            // only once a level is chosen.
            OpenWindow(WindowName::GAMEPLAY);
            game_window_.StartNewGame(current_pack_.packType, level);
          },
          [this] { OpenWindow(WindowName::MODE); }, "BigTap_2")),
      game_window_(Add<GW_GAME_PLAY>(game_, [this] { OpenWindow(WindowName::LEVELS); })) {
  Add<GameDefine>();
  Log::Info(" Started --After gameType");
  Log::Info(" Started --After LoadGameData");
  for (const LevelPackModule& pack : game_.game_type().levelPacks) AddPack(pack);
  OpenWindow(WindowName::MODE);
}

void WindowManager::OnStart() {
  Volumes::ApplyStored();
  Volumes::StartMusic();
}

void WindowManager::AddPack(const LevelPackModule& pack) {
  ModeButton& button =
      mode_window_.AddMode(NameOf(pack.packType), [this, pack] { GotoSelectLevel(pack); });
  button.SetProgress(Count(game_.GetListLevelPassed(pack)), pack.LevelsCount);
}

void WindowManager::GotoSelectLevel(const LevelPackModule& pack) {
  // Stored before the window changes, since OpenWindow reads the pack to fill the level list.
  current_pack_ = pack;
  mode_window_.PlayButtonTween([this] { OpenWindow(WindowName::LEVELS); });
}

void WindowManager::OpenWindow(WindowName name) {
  mode_window_.SetActive(name == WindowName::MODE);
  levels_window_.SetActive(name == WindowName::LEVELS);
  game_window_.SetActive(name == WindowName::GAMEPLAY);
  if (name != WindowName::LEVELS) return;
  // Filled on each opening, so levels won since the last visit count.
  level_list_.ShowLevels(NameOf(current_pack_.packType), current_pack_.LevelsCount,
                         Count(game_.GetListLevelPassed(current_pack_)));
}

}  // namespace nook::arcade::oneline
