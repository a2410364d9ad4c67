/*
 * Feeds random input to a program through a Driver. RunMonkey repeats MonkeyAround and checks the
 * log after each action; MonkeyAround starts the program if need be, builds a Monkey for a single
 * action and draws a habit by weight. Taps and drags aim with PickPoint, which asks the input's
 * own hit test whether a control really answers there. Chance comes from the caller's Random, so
 * an added or reordered draw changes what follows.
 */
#include "playtest/monkey.h"

#include <array>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/input/input.h"

namespace nook::playtest {
namespace {

using Type = InputEvent::Type;

constexpr float kAimedShare = 0.85f;
constexpr int kAimAttempts = 30;
constexpr float kLongestWait = 3;
constexpr float kMostNotches = 12;
// How often a monkey that stays gives in to a way out all the same.
constexpr float kStrayShare = 0.04f;
constexpr Rect kWayOutCorner{0, 0, 220, 220};
constexpr std::array kWayOutNames = {"Back", "Home", "Menu", "Exit", "Quit", "Leave"};
constexpr std::array kKeys = {Key::kEnter, Key::kEnter, Key::kBackspace, Key::kBack, Key::kLeft};
// Without a C, whose key takes a screenshot: that is slow.
constexpr std::array kTexts = {"a", "E", "bat", "STONE", "7", "-12", "99999999999", " ", "é<b>"};

class Monkey {
 public:
  // A staying monkey draws its stray chance here, and MonkeyAround builds a new one each time, so
  // straying lasts for one action. A roaming one skips the draw.
  Monkey(Driver& driver, Random& random, Temper temper)
      : driver_(driver),
        random_(random),
        may_leave_(temper == Temper::kRoaming || random.Chance(kStrayShare)) {}

  void Tap() { driver_.Tap(PickPoint(VisibleControls(driver_))); }

  // Two taps that reach the program in one frame, as they do after a frame that came late.
  void TapTwice() {
    const std::vector<Node*> controls = VisibleControls(driver_);
    const Vec2 first = PickPoint(controls);
    // The braced list is complete before the loop posts anything, so both points are picked from
    // the same state of the screen.
    for (const Vec2 point : {first, random_.Chance(0.5f) ? first : PickPoint(controls)}) {
      input().Post({.type = Type::kPress, .position = point});
      input().Post({.type = Type::kRelease, .position = point});
    }
    driver_.Step();
  }

  void Drag() {
    const std::vector<Node*> controls = VisibleControls(driver_);
    std::vector<Vec2> path(random_.Range(2, 5));
    for (Vec2& point : path) point = PickPoint(controls);
    driver_.Press(path.front());
    for (size_t i = 1; i < path.size(); ++i) driver_.MoveTo(path[i], 2);
    // The game goes on, and the keys work, while a finger is down.
    if (random_.Chance(0.05f)) Wait();
    if (random_.Chance(0.05f)) UseKeys();
    if (random_.Chance(0.05f)) input().Post({.type = Type::kCancel, .position = path.back()});
    driver_.Release();
  }

  void Scroll() {
    // An empty list turns aiming off, so the wheel turns at any point of the canvas.
    input().Post({.type = Type::kWheel,
                  .position = PickPoint({}),
                  .wheel = random_.Range(-kMostNotches, kMostNotches)});
    driver_.Step();
  }

  void UseKeys() {
    driver_.Type(random_.Pick(kTexts));
    const Key key = random_.Pick(kKeys);
    if (key != Key::kBack || may_leave_) driver_.Key(key);
  }

  // The product favours short waits: 0.5 * 0.5 * 3 gives 0.75 seconds.
  void Wait() { Linger(driver_, random_.Unit() * random_.Unit() * kLongestWait); }

 private:
  Input& input() { return driver_.engine().input(); }

  // Mostly on a control, since a blind tap rarely does anything.
  Vec2 PickPoint(const std::vector<Node*>& controls) {
    // Drawn once and used for every attempt: {0.5, 0.5} means the centre of whichever control is
    // tried, or of the canvas in the end.
    const Vec2 share{random_.Unit(), random_.Unit()};
    const int attempts = !controls.empty() && random_.Chance(kAimedShare) ? kAimAttempts : 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
      const Node* control = random_.Pick(controls);
      const Vec2 point = control->ToWorld(control->size() * share);
      // VisibleControls also lists covered nodes, so a point where something else answers is
      // dropped and another control drawn.
      if (input().HitTest(point) != control) continue;
      if (may_leave_ || !LooksLikeWayOut(*control)) return point;
    }
    // This point is not checked for ways out, so even a staying monkey can hit one.
    return driver_.engine().canvas_size() * share;
  }

  Driver& driver_;
  Random& random_;
  bool may_leave_;
};

struct Habit {
  void (Monkey::*act)();
  int percent;
};
// The percentages must add up to 100, or high rolls in MonkeyAround would do nothing.
constexpr Habit kHabits[] = {{&Monkey::Tap, 54},   {&Monkey::TapTwice, 5}, {&Monkey::Drag, 15},
                             {&Monkey::Scroll, 2}, {&Monkey::UseKeys, 8},  {&Monkey::Wait, 16}};

void CollectControls(Node& node, std::vector<Node*>& controls) {
  // An inactive node hides its whole branch, while an invisible one is merely left out and its
  // children are still visited.
  if (!node.active() || node.destroyed()) return;
  if (node.handlers() != nullptr && node.IsVisible()) controls.push_back(&node);
  for (Node* child : node.children()) CollectControls(*child, controls);
}

}  // namespace

void RunMonkey(Driver& driver, int actions, Random& random, Temper temper) {
  // Starts at the end of the log, so that errors from before the first action are not blamed on
  // the monkey.
  size_t lines_read = driver.log().lines().size();
  for (int action = 1; action <= actions; ++action) {
    MonkeyAround(driver, random, temper);
    for (const auto& lines = driver.log().lines(); lines_read < lines.size(); ++lines_read) {
      if (lines[lines_read].level != LogLevel::kError) continue;
      driver.Fail(fmt::format("the monkey's action {} led to an error", action));
    }
  }
  // The last action may have ended the program; callers get it back running.
  if (!driver.running()) driver.Start();
}

void MonkeyAround(Driver& driver, Random& random, Temper temper) {
  if (!driver.running()) driver.Start();
  Monkey monkey(driver, random, temper);
  int roll = random.Range(0, 100);
  for (const Habit& habit : kHabits) {
    // A roll of 57 leaves 3 after Tap and -2 after TapTwice, so TapTwice acts.
    roll -= habit.percent;
    if (roll < 0) return (monkey.*habit.act)();
  }
}

std::vector<Node*> VisibleControls(Driver& driver) {
  std::vector<Node*> controls;
  CollectControls(driver.engine().root(), controls);
  return controls;
}

bool LooksLikeWayOut(const Node& control) {
  const std::string& name = control.name();
  const auto is_in_name = [&name](const char* word) { return Contains(name, word); };
  // "Backspace" contains "Back" but leaves nothing. In the corner it still counts.
  return kWayOutCorner.Contains(control.WorldRect().centre()) ||
         (name != "Backspace" && std::ranges::any_of(kWayOutNames, is_in_name));
}

void Linger(Driver& driver, float seconds) {
  // Rounds up to whole frames, so any wait above zero lasts at least one.
  const int steps = static_cast<int>(std::ceil(seconds / Engine::kLongestStep));
  for (int step = 0; step < steps && driver.running(); ++step) {
    driver.engine().Tick(Engine::kLongestStep);
  }
}

}  // namespace nook::playtest
