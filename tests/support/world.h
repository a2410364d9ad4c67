#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "playtest/temporary_folder.h"

namespace nook {

/// A bare engine with an empty screen, a finger, and a list to note events in.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Tick(kFrame);
  }
  void Pass(float seconds) { Tick(static_cast<int>(std::lround(seconds / kFrame))); }

  void Send(InputEvent event) {
    engine_.input().Post(std::move(event));
    Tick();
  }
  void Down(Vec2 position) { Send({.type = InputEvent::Type::kPress, .position = position}); }
  void Move(Vec2 position) { Send({.type = InputEvent::Type::kMove, .position = position}); }
  void Up(Vec2 position) { Send({.type = InputEvent::Type::kRelease, .position = position}); }
  void Tap(Vec2 position) {
    Down(position);
    Up(position);
  }
  void Tap(const Node& node) { Tap(node.WorldRect().centre()); }
  void Type(std::string text) { Send({.type = InputEvent::Type::kText, .text = std::move(text)}); }
  void Press(Key key) { Send({.type = InputEvent::Type::kKey, .key = key}); }

  /// A callback of any kind that notes `event`.
  auto Note(std::string event) {
    return [this, event](auto&&...) { events_.push_back(event); };
  }
  /// What was noted since the last call, joined by blanks.
  std::string Noted() {
    std::string joined;
    for (const std::string& event : std::exchange(events_, {})) {
      joined += (joined.empty() ? "" : " ") + event;
    }
    return joined;
  }

  std::vector<std::string> events_;
  playtest::TemporaryFolder folder_;
  Engine engine_{{.user_folder = folder_.path()}};
  Node& screen_ = engine_.overlay().Add({.width = kFill, .height = kFill});
};

}  // namespace nook
