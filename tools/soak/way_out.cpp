/*
 * Finds the way back to the menu's list of games by tapping, as a player without a plan would.
 * WalkHome repeats three steps until IsHome holds: TapAnother ranks the visible controls and taps
 * the best one within reach, the program gets time to react, and the walk checks that it still
 * runs. The tap counts last for one walk.
 */
#include "soak/way_out.h"

#include <array>
#include <map>

#include "core/menu/game_menu_controller.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"

namespace nook::soak {
namespace {

constexpr int kMostTaps = 250;
constexpr float kSecondsBetweenTaps = 0.7f;
// How many taps on a likely control come before the first on an unlikely one.
constexpr float kHeadStart = 3;
constexpr std::array kDismissals = {"close", "ok", "yes", "no", "skip", "exit", "quit", "leave"};

bool IsPromising(const Node& control) {
  return playtest::LooksLikeWayOut(control) || Has(kDismissals, ToLower(control.name())) ||
         Has(kDismissals, ToLower(playtest::TextUnder(control)));
}

std::optional<Vec2> TapPoint(Node& control) {
  if (!control.IsInteractable() || !control.handlers()->presses()) return std::nullopt;
  return playtest::ReachOf(control).point;
}

// Taps the control that has been tried least, if there is any.
void TapAnother(Driver& driver, Random& random, std::map<std::string, int>& tries) {
  std::multimap<float, std::pair<Node*, std::string>> choices;
  for (Node* control : playtest::VisibleControls(driver)) {
    // Counts are kept under a text, not a pointer, so they survive when a screen is rebuilt. A
    // control that has moved counts as a new one.
    const std::string id = driver.scene() + control->name() + playtest::Describe(control->bounds());
    // The lowest rank goes first. Leaving the random part aside, a promising control tapped twice
    // has 2 - 3 = -1 and still beats an untried plain one at 0; after three taps they are level.
    const float rank = tries[id] + random.Unit() - (IsPromising(*control) ? kHeadStart : 0);
    choices.emplace(rank, std::pair(control, id));
  }
  for (const auto& [rank, choice] : choices) {
    if (const std::optional<Vec2> point = TapPoint(*choice.first)) {
      ++tries[choice.second];
      return driver.Tap(*point);
    }
  }
}

}  // namespace

bool IsHome(Driver& driver) {
  if (driver.scene() != kMainMenuScene) return false;
  const auto* list = driver.Find<GameMenuController>();
  // The scene's name alone would not show a popup. One that covers the middle of the canvas is hit
  // instead of the list.
  const Node* hit = driver.engine().input().HitTest(driver.engine().canvas_size() / 2);
  return list != nullptr && hit != nullptr && hit->IsWithin(*list) && hit->IsInteractable();
}

void WalkHome(Driver& driver, Random& random) {
  if (!driver.running()) driver.Start();
  std::map<std::string, int> tries;
  for (int taps = 0; !IsHome(driver); ++taps) {
    if (taps == kMostTaps) driver.Fail("there is no way out of\n" + driver.Tree());
    TapAnother(driver, random, tries);
    playtest::Linger(driver, kSecondsBetweenTaps);
    // A tap on something like "quit" can end the program, so this is checked before IsHome looks
    // at it again.
    if (!driver.running()) driver.Fail("the program quit on the way to the menu");
  }
}

}  // namespace nook::soak
