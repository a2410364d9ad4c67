#pragma once

#include <optional>

#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

namespace nook::playtest {

/// What the driver's source files share.
struct Driver::State {
  // The device, which outlasts a launch.
  DriverOptions options;
  std::optional<TemporaryFolder> temporary_folder;
  LogCapture log;
  Assets assets;
  Json config = Json::Object();
  DateTime clock{2027, 1, 4, 10};
  VideoOutcome video = VideoOutcome::kEarned;
  std::vector<std::string> opened_urls;
  int launches = 0;
  int inputs = 0;
  std::optional<int> last_input;
  bool stop_right_after = false;

  // One launch.
  std::unique_ptr<Engine> engine;
  Connection url_listener;
  bool started = false;
  Vec2 finger;
  std::vector<std::string> checkpoints;
};

}  // namespace nook::playtest
