/*
 * Gives tests a hub model built on a real engine whose user folder is temporary. Tests prepare the
 * store, tables or clock first and then call Visit, which loads everything again from them.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/engine.h"
#include "engine/services/store.h"
#include "hub/model/hub_state.h"
#include "playtest/temporary_folder.h"

namespace nook::hub {

/// The hub's model over a fresh store, without any screen.
class HubModelTest : public testing::Test {
 protected:
  HubModelTest() { calendar_.Set({2027, 3, 1, 10}); }

  /// Enters the hub anew, as after the main menu or a restart.
  HubState& Visit(LanguageId device_language = LanguageId::kEnglish) {
    // The new state is built before the old one is destroyed. References taken from an earlier
    // Visit dangle afterwards.
    hub_ = std::make_unique<HubState>(assets_, store_, calendar_, random_, device_language);
    return *hub_;
  }
  void SetTable(const std::string& name, std::optional<std::string> json) {
    // A table is replaced for the next Visit; nullopt stands for a missing one.
    assets_.Override("hub/Config/" + name + ".json", std::move(json));
  }
  void PassDays(int days) { calendar_.Set(calendar_.Now().AddDays(days)); }
  std::string Stored(const std::string& key) const { return store_.GetString("LocalData_" + key); }
  void SaveBoard(GameId game, const char* board, const char* life) {
    store_.SetInt("LocalData_GameId", static_cast<int>(game));
    store_.SetString("LocalData_OldGame", board);
    store_.SetString("LocalData_OldLife", life);
  }

  // Order matters: the log is captured before the engine starts, the folder exists before its path
  // is used, and the hub is destroyed first.
  LogCapture log_;
  playtest::TemporaryFolder folder_;
  Engine engine_{{.user_folder = folder_.path()}};
  Store& store_ = engine_.store();
  Assets& assets_ = engine_.assets();
  Calendar& calendar_ = engine_.calendar();
  Random& random_ = engine_.random();
  std::unique_ptr<HubState> hub_;
};

}  // namespace nook::hub
