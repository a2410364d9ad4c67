/*
 * Holds the steps that the bots of the hub's games share: choosing a game before the start,
 * clearing award dialogs, and waiting for a move to end.
 */
#include "playtest/bots/hub/hub_play.h"

#include "core/settings/static_datas.h"
#include "hub/board/game_over_dialogs.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/pages/game_list.h"

namespace nook::playtest {

using namespace hub;

bool IsHubOpenFor(Driver& driver, GameId game) {
  return (driver.scene() == kHubScene || driver.scene() == "NumberHubSplash") &&
         ChosenGame() == game;
}

void ChooseWithoutGuides(Driver& driver, GameId game) {
  for (const char* key : {kMergePlusTutorialKey, kMergePlusGuideKey, kFranticTallyGuideKey}) {
    driver.store().SetBool(key, true);
  }
  // Tries the stored values 0, 1, 2 and so on until one yields the game, so some value must. If
  // the game is already chosen, nothing is written.
  for (int choice = 0; ChosenGame() != game; ++choice) StaticDatas::SetMergeGameValue(choice);
}

// Judges only the last dialog found and looks again after each tap, since one award may uncover
// another. Any other dialog ends the loop and stays open.
void DismissAwards(Driver& driver) {
  for (;;) {
    const std::vector<HubDialog*> open = driver.FindAll<HubDialog>();
    if (open.empty()) return;
    const bool is_award =
        dynamic_cast<LevelUp*>(open.back()) != nullptr || open.back()->Find("Day1");
    if (!is_award) return;
    driver.TapWhenReady(open.back()->buttons().children().back());
  }
}

bool AwaitTurn(Driver& driver, const NumberScreen& screen) {
  driver.Until([&] { return !screen.IsPlaying(); }, "the move to end");
  DismissAwards(driver);
  return driver.Find<GameOverDialog>() == nullptr;
}

}  // namespace nook::playtest
