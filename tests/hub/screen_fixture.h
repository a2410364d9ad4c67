#pragma once

#include <gmock/gmock.h>

#include "hub/dialogs/dialog_manager.h"
#include "hub/main_scene.h"
#include "playtest/bots/hub/hub_play.h"

namespace nook::hub {

/// The real hub, played by touch.
class HubScreenTest : public testing::Test {
 protected:
  void Choose(GameId game) { playtest::ChooseWithoutGuides(driver_, game); }
  void SaveBoard(GameId game, const std::string& board, const char* life) {
    Choose(game);
    driver_.store().SetInt("LocalData_GameId", static_cast<int>(game));
    driver_.store().SetString("LocalData_OldGame", board);
    driver_.store().SetString("LocalData_OldLife", life);
  }
  /// Launches into the hub and waits for a board to scale in.
  void Enter() {
    driver_.Start(kHubScene);
    driver_.Wait(0.5f);
  }

  Hub& hub() { return driver_.Get<MainScene>().hub(); }
  int gems() { return hub().player.gems(); }
  int open_dialogs() { return static_cast<int>(driver_.FindAll<HubDialog>().size()); }
  std::string Stored(const std::string& key) {
    return driver_.store().GetString("LocalData_" + key);
  }

  playtest::Driver driver_;
};

}  // namespace nook::hub
