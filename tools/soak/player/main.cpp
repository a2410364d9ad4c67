// The program that the soak's kill stage kills: the game itself, with the player's saves (synced,
// on their own thread) in a given folder, and a level's bot for its player. It writes "frame" to
// standard error before each frame, as the log's clock, and "won" once the frame that handles the
// winning input has run. From then on it keeps to real time until it is killed.
//
//   soak_player FOLDER NAME LEVEL SEED WINNING_INPUT

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/base/strings.h"
#include "playtest/driver.h"

namespace nook::soak {
namespace {

using Clock = std::chrono::steady_clock;
using playtest::Driver;

constexpr auto kFrame = std::chrono::microseconds(1'000'000 / Driver::kStepsPerSecond);
// Far longer than a kill waits; a player that lives this long ends, and so fails its trial.
constexpr auto kLongestLife = std::chrono::seconds(60);

struct Order {
  std::string folder;
  std::string name;
  int level = 0;
  uint64_t seed = 0;
  int winning_input = 0;
};

Order ParseOrder(const std::vector<std::string>& words) {
  Require(words.size() == 5, "usage: soak_player FOLDER NAME LEVEL SEED WINNING_INPUT");
  const auto number = [](const std::string& word) {
    const std::optional<int> value = ParseInt(word);
    Require(value && *value >= 0, "\"{}\" is not a whole number from 0 up", word);
    return *value;
  };
  return {words[0], words[1], number(words[2]), static_cast<uint64_t>(number(words[3])),
          number(words[4])};
}

void Play(const Order& order) {
  Driver driver({.user_folder = order.folder, .seed = order.seed, .for_player = true});
  std::optional<Clock::time_point> next_frame;
  driver.tick = [&](Engine& engine, float seconds) {
    if (next_frame) std::this_thread::sleep_until(std::exchange(*next_frame, *next_frame + kFrame));
    std::fputs("frame\n", stderr);
    engine.Tick(seconds);
    if (!next_frame && driver.inputs() >= order.winning_input) {
      std::fputs("won\n", stderr);
      next_frame = Clock::now() + kFrame;
    }
  };
  driver.Open(order.name, order.level);
  driver.Solve();
  if (!next_frame) throw playtest::Failure("the bot won before its winning input");
  const Clock::time_point end = Clock::now() + kLongestLife;
  while (driver.running() && Clock::now() < end) driver.Step();
}

}  // namespace
}  // namespace nook::soak

int main(int argc, char** argv) {
  try {
    nook::soak::Play(nook::soak::ParseOrder({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
  }
}
