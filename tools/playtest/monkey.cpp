#include "playtest/monkey.h"

#include <array>

#include "engine/input/input.h"
#include "playtest/sight.h"

namespace nook::playtest {
namespace {

constexpr float kAimedShare = 0.85f;
constexpr int kAimAttempts = 30;
constexpr float kLongestWait = 3;
constexpr std::array kKeys = {Key::kEnter, Key::kEnter, Key::kBackspace, Key::kBack, Key::kLeft};
constexpr std::array kTexts = {"a", "E", "cat", "STONE", "7", "-12", "99999999999", " ", "é<b>"};

// Mostly on a control, since a blind tap rarely does anything.
Vec2 PickPoint(Driver& driver, Random& random) {
  std::vector<Node*> controls = driver.FindAll();
  std::erase_if(controls,
                [](Node* node) { return node->handlers() == nullptr || !node->IsVisible(); });
  const Vec2 share{random.Unit(), random.Unit()};
  const int attempts = !controls.empty() && random.Chance(kAimedShare) ? kAimAttempts : 0;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const Node* control = random.Pick(controls);
    const Vec2 point = control->ToWorld(control->size() * share);
    if (driver.engine().input().HitTest(point) == control) return point;
  }
  return driver.engine().canvas_size() * share;
}

void Tap(Driver& driver, Random& random) { driver.Tap(PickPoint(driver, random)); }

void Drag(Driver& driver, Random& random) {
  std::vector<Target> path;
  for (int left = random.Range(2, 5); left > 0; --left)
    path.emplace_back(PickPoint(driver, random));
  driver.Drag(path);
}

void UseKeys(Driver& driver, Random& random) {
  if (driver.engine().input().focus() != nullptr) driver.Type(random.Pick(kTexts));
  driver.Key(random.Pick(kKeys));
}

void Wait(Driver& driver, Random& random) { driver.Wait(random.Range(0.0f, kLongestWait)); }

constexpr std::array kActions = {Tap, Tap, Tap, Tap, Tap, Drag, Drag, UseKeys, Wait, Wait};

}  // namespace

void RunMonkey(Driver& driver, int actions, Random& random) {
  size_t lines_read = driver.log().lines().size();
  for (int action = 1; action <= actions; ++action) {
    if (!driver.running()) driver.Start();
    random.Pick(kActions)(driver, random);
    for (const auto& lines = driver.log().lines(); lines_read < lines.size(); ++lines_read) {
      if (lines[lines_read].level != LogLevel::kError) continue;
      driver.Fail(fmt::format("the monkey's action {} led to an error", action));
    }
  }
  if (!driver.running()) driver.Start();
}

}  // namespace nook::playtest
