// The driver's finger and keys.

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/driver.h"
#include "playtest/driver_state.h"
#include "playtest/sight.h"

namespace nook::playtest {
namespace {

// A target that moves less than this in a frame is as good as still.
constexpr float kStillDistance = 0.5f;

// The nodes that a target may mean: those with its text, then those with its name.
std::vector<const Node*> Candidates(Engine& engine, const Target& target) {
  if (target.node) return {target.node.get()};
  std::vector<const Node*> candidates;
  if (target.text.empty()) return candidates;
  const std::string text = PlainText(target.text);
  const std::vector<Node*> nodes = ActiveNodesUnder(engine.root());
  for (const Node* node : nodes) {
    const auto* label = dynamic_cast<const Label*>(node);
    if (label != nullptr && Reading(*label) == text) candidates.push_back(node);
  }
  for (const Node* node : nodes) {
    if (node->name() == target.text) candidates.push_back(node);
  }
  return candidates;
}

// For a node that is scrolled out of view, what counts is whether its view can be reached.
Reach ReachAfterScrolling(const Node& node) {
  const auto need = node.IsVisible() ? ScrollNeededFor(node) : std::nullopt;
  return need ? ReachAfterScrolling(*need->view) : ReachOf(node);
}

bool AnswersTaps(const Node& node) {
  for (const Node* at = &node; at != nullptr; at = at->parent()) {
    if (at->handlers() != nullptr) return at->touch_role() != TouchRole::kArea;
  }
  return false;
}

// Higher for the node that a player would sooner mean: a caption may read the same as a button.
int Likelihood(const Node& node) {
  if (!ReachAfterScrolling(node).point) return node.IsVisible() ? 1 : 0;
  return 2 + (AnswersTaps(node) ? 4 : 0) + (node.IsInteractable() ? 2 : 0) +
         (ScrollNeededFor(node) ? 0 : 1);
}

const Node* Resolve(Engine& engine, const Target& target) {
  const std::vector<const Node*> candidates = Candidates(engine, target);
  if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
  return *std::ranges::max_element(candidates, {}, [](auto* node) { return Likelihood(*node); });
}

std::string Missing(const Target& target) {
  return target.text.empty() ? "the target node is gone"
                             : fmt::format("nothing reads or is named \"{}\"", target.text);
}

// Empty when the node can be tapped.
std::string ObstacleTo(const Node& node) {
  const Reach reach = ReachAfterScrolling(node);
  if (!reach.point) return reach.obstacle;
  return node.IsInteractable() ? "" : "is disabled";
}

}  // namespace

void Driver::Tap(const Target& target) {
  const Vec2 point = Aim(target);
  const Handle<Node> control = target.point ? nullptr : engine().input().HitTest(point);
  const Vec2 spot = control ? control->ToLocal(point) : Vec2{};
  Press(point);
  // The finger stays on a control that slides in, where a tap would otherwise be lost unnoticed.
  if (control && control != engine().input().HitTest(point))
    state_->finger = control->ToWorld(spot);
  Release();
}

void Driver::TapWhenReady(const Target& target, float patience) {
  UntilReady(target, patience);
  Tap(target);
}

void Driver::UntilReady(const Target& target, float patience) {
  if (target.point) return;
  std::optional<Vec2> last_place;
  for (int frame = 0;; ++frame) {
    const Node* node = Resolve(engine(), target);
    std::string obstacle = node != nullptr ? ObstacleTo(*node) : "";
    if (node != nullptr && obstacle.empty()) {
      const Vec2 place = node->WorldRect().centre();
      if (last_place && Distance(place, *last_place) < kStillDistance) return;
      last_place = place;
      obstacle = "keeps moving";
    } else {
      last_place.reset();
    }
    if (frame > patience * kStepsPerSecond) {
      Fail(fmt::format(
          "after {} s, {}", patience,
          node != nullptr ? playtest::Describe(*node) + " " + obstacle : Missing(target)));
    }
    Step();
  }
}

void Driver::Drag(const std::vector<Target>& path) {
  if (path.size() < 2) Fail("a drag needs two targets or more");
  Press(path.front());
  for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
  Release();
}

void Driver::Press(const Target& target) {
  state_->finger = Aim(target);
  Post({.type = InputEvent::Type::kPress, .position = state_->finger});
}

void Driver::MoveTo(const Target& target, int frames) {
  const Vec2 from = state_->finger;
  Vec2 to = target.point.value_or(from);
  if (!target.point) {
    // What lies on the target is no obstacle here: a tile may be dropped on a slot that is taken.
    const Node* node = Resolve(engine(), target);
    if (node == nullptr) Fail(Missing(target));
    const Rect rect = Clipped(*node, node->WorldRect());
    if (!node->IsVisible() || rect.empty()) Fail(playtest::Describe(*node) + " is hidden");
    to = rect.centre();
  }
  for (int frame = 1; frame <= frames; ++frame) {
    state_->finger = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    Post({.type = InputEvent::Type::kMove, .position = state_->finger});
  }
}

void Driver::Release() { Post({.type = InputEvent::Type::kRelease, .position = state_->finger}); }

void Driver::Type(std::string_view text) {
  for (const char32_t code : DecodeUtf8(text)) {
    const std::string letter = EncodeUtf8(std::u32string(1, code));
    if (engine().input().focus() != nullptr) {
      Post({.type = InputEvent::Type::kText, .text = letter});
    } else {
      Post({.type = InputEvent::Type::kKey, .key = nook::Key::kLetter, .text = ToLower(letter)});
    }
  }
}

void Driver::Key(nook::Key key) { Post({.type = InputEvent::Type::kKey, .key = key}); }

void Driver::Fill(const Target& field, std::string_view text) {
  TapWhenReady(field);
  const auto* focus = dynamic_cast<InputField*>(engine().input().focus());
  if (focus == nullptr) Fail("the tap gave no field the focus");
  const size_t length = DecodeUtf8(focus->text()).size();
  Send({.type = InputEvent::Type::kKey, .key = nook::Key::kEnd});
  for (size_t i = 0; i < length; ++i) {
    Send({.type = InputEvent::Type::kKey, .key = nook::Key::kBackspace});
  }
  Step();
  Type(text);
}

bool Driver::Shows(const Target& target) {
  return std::ranges::any_of(Candidates(engine(), target),
                             [](const Node* node) { return IsOnScreen(*node); });
}

bool Driver::CanTap(const Target& target) {
  const Node* node =
      target.point ? engine().input().HitTest(*target.point) : Resolve(engine(), target);
  return node != nullptr && ObstacleTo(*node).empty();
}

std::string Driver::TextOf(const Target& target) {
  const Node* node = Resolve(engine(), target);
  if (node == nullptr) Fail(Missing(target));
  return TextUnder(*node);
}

Vec2 Driver::Aim(const Target& target) {
  if (target.point) return *target.point;
  const Handle<const Node> node = Resolve(engine(), target);
  if (node && node->IsVisible()) ScrollIntoView(*node);
  if (!node) Fail(Missing(target));
  const Reach reach = ReachOf(*node);
  if (!reach.point) Fail(playtest::Describe(*node) + " " + reach.obstacle);
  return *reach.point;
}

// By the wheel, which cannot pick up a tile or press a button on the way as a finger might.
void Driver::ScrollIntoView(const Node& target) {
  constexpr int kMostTurns = 8;
  const Handle<const Node> node = &target;
  float units_per_notch = 100;  // A first guess; each turn measures it.
  for (int turn = 0; turn < kMostTurns && node; ++turn) {
    const auto need = ScrollNeededFor(*node);
    const auto point = need ? ReachAfterScrolling(*need->view).point : std::nullopt;
    if (!point) break;
    const Handle<const ScrollView> view = need->view;
    const float before = view->scroll();
    const float notches = need->units / units_per_notch;
    Post({.type = InputEvent::Type::kWheel, .position = *point, .wheel = -notches});
    Until([&] { return !view || !view->moving(); }, "the scrolling to end");
    if (!view || view->scroll() == before) break;
    units_per_notch = (view->scroll() - before) / notches;
  }
  // A touch on a list that still coasts would only stop it.
  const Handle<const ScrollView> view = node ? node->FindAncestor<ScrollView>() : nullptr;
  Until([&] { return !view || !view->moving(); }, "the scrolling to end");
}

int Driver::inputs() const { return state_->inputs; }

void Driver::StopAtInput(int count, bool right_after) {
  state_->last_input = count;
  state_->stop_right_after = right_after;
}

void Driver::Post(InputEvent event) {
  Send(std::move(event));
  Step();
  if (state_->stop_right_after && state_->inputs == state_->last_input) throw Stopped();
}

void Driver::Send(InputEvent event) {
  if (state_->last_input && state_->inputs >= *state_->last_input) throw Stopped();
  ++state_->inputs;
  engine().input().Post(std::move(event));
}

}  // namespace nook::playtest
