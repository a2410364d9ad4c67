/*
 * Drives small node trees and scenes frame by frame to check when lifecycle calls, callbacks,
 * layout, redraw requests and scene changes take effect. Nodes and callbacks append words to one
 * event list, Tick or Pass moves the engine on, and Noted is compared with what was recorded since
 * the previous look. Start calls, destruction and scene loads wait for a frame, so where a Tick
 * stands in a test matters.
 */
#include "engine/base/error.h"
#include "engine/frame.h"
#include "engine/graphics/canvas.h"
#include "engine/widgets/fit_box.h"
#include "support/world.h"

namespace nook {
namespace {

using NodeTest = WorldTest;

class Witness : public Node {
 public:
  // The list is kept by reference and written to as late as OnDestroy, so it must outlive the
  // node.
  explicit Witness(std::vector<std::string>* events) : events_(*events) {}

 private:
  void OnEnable() override { events_.push_back("enable"); }
  void OnStart() override { events_.push_back("start:" + name()); }
  void OnDisable() override { events_.push_back("disable"); }
  void OnDestroy() override { events_.push_back("destroy"); }
  void OnQuit() override { events_.push_back("quit"); }

  std::vector<std::string>& events_;
};

// Throws after it has scheduled a call, which must die with the half-built node: it fails the test
// if it runs.
class Broken : public Node {
 public:
  Broken() {
    Add().Destroy();
    After(0, [] { FAIL(); });
    throw DataError("level 7 has no answer");
  }
};

TEST_F(NodeTest, LifeCycleFollowsTheAncestors) {
  Node& parent = screen_.Add();
  // OnEnable runs inside Add but OnStart waits for a frame, so a name set right after Add is known
  // by then.
  parent.Add<Witness>(&events_).SetName("set up");
  EXPECT_EQ(Noted(), "enable");
  Tick(2);
  EXPECT_EQ(Noted(), "start:set up");
  parent.SetActive(false);
  parent.SetActive(true);
  Tick();
  EXPECT_EQ(Noted(), "disable enable");
  engine_.Shutdown();
  parent.Destroy();
  EXPECT_EQ(Noted(), "quit");
  Tick();
  EXPECT_EQ(Noted(), "disable destroy");
}

TEST_F(NodeTest, AnInactiveNodeGetsNoFramesButItsTweensGoOn) {
  Node& node = screen_.Add();
  node.EachFrameLate(Note("late"));
  node.EachFrame(Note("update"));
  Tick();
  EXPECT_EQ(Noted(), "update late");
  node.SetActive(false);
  node.After(0, Note("call"));
  Tick(2);
  EXPECT_EQ(Noted(), "call");
  EXPECT_FALSE(engine_.IsBusy());
}

TEST_F(NodeTest, DestroyingFromInsideACallbackEndsEverythingTheNodeOwns) {
  Signal<> signal;
  Node& parent = screen_.Add({.width = 200, .height = 200});
  Node& child = parent.Add({.width = kFill, .height = kFill});
  const Handle<Node> handle(&child);
  child.Listen(signal, Note("heard"));
  // The string is too long for the usual inline buffer, so it lives on the heap. Reading it after
  // the node destroyed itself works only if the running callback is kept alive.
  child.OnTap([&, farewell = std::string(100, 'x')] {
    child.After(0, Note("too late"));
    child.Destroy();
    parent.Destroy();
    signal.Emit();
    events_.push_back(farewell.substr(0, 1));
  });
  Tap(child);
  Tick(2);
  EXPECT_EQ(Noted(), "x");
  EXPECT_FALSE(handle);
  EXPECT_TRUE(screen_.children().empty());
}

TEST_F(NodeTest, ReparentingKeepsPlaceAndSizeOnScreenUntilItSettles) {
  auto& fit = screen_.Add<FitBox>({.width = 400, .height = 400}, 4.0f);
  Node& board = fit.Add(Layout::Grid(2, 0, {100, 100}));
  Node& tile = board.Add();
  for (int i = 0; i < 3; ++i) board.Add();
  // Four cells of 100 in two columns make a board of 200 by 200. The box of 400 doubles it, below
  // the limit of 4, so a tile measures 200 on screen.
  const Rect home = tile.WorldRect();
  EXPECT_EQ(home.size(), Vec2(200, 200));

  tile.FloatIn(screen_);
  EXPECT_EQ(tile.WorldRect(), home);
  tile.SetWorldPosition({100, 100});
  tile.MoveInto(board, 0);
  EXPECT_EQ(tile.WorldRect(), (Rect{0, 0, 200, 200}));
  tile.Settle(0.2f);
  Pass(0.2f);
  EXPECT_EQ(tile.WorldRect(), home);
}

TEST_F(NodeTest, WhateverComesIntoSightOrLeavesItAsksForAPicture) {
  Canvas canvas(engine_.fonts());
  Node& hidden = screen_.Add();
  hidden.SetActive(false);
  Node& node = hidden.Add();
  // The order matters, since each case starts from the tree the last one left: node moves from the
  // hidden parent to the screen and back, then appears when that parent is switched on.
  const std::tuple<const char*, Action, bool> cases[] = {
      {"changed unseen", [&] { node.SetScale(2); }, false},
      {"added unseen", [&] { hidden.Add(); }, false},
      {"added", [&] { screen_.Add(); }, true},
      {"moved in", [&] { node.MoveInto(screen_); }, true},
      {"moved out", [&] { node.MoveInto(hidden); }, true},
      {"switched on", [&] { hidden.SetActive(true); }, true},
      {"destroyed", [&] { node.Destroy(); }, true},
  };
  for (const auto& [name, change, needs_draw] : cases) {
    DrawFrame(engine_, canvas);
    change();
    EXPECT_EQ(engine_.NeedsDraw(), needs_draw) << name;
  }
}

TEST_F(NodeTest, TurnsAndScalesAboutItsPivot) {
  Node& needle = screen_.Add({.width = 20, .height = 100, .at = Vec2{500, 500}});
  needle.SetPivot({0.5f, 1});
  needle.SetRotation(90);
  needle.SetScale({1, 2});
  // The pivot is the local point (10, 100), placed at (500, 500). From there (10, 0) lies at (0,
  // -100), scaling makes it (0, -200), and the turn by 90 degrees makes it (200, 0), hence (700,
  // 500).
  EXPECT_LT(Distance(needle.ToWorld({10, 0}), {700, 500}), 0.01f);
  EXPECT_LT(Distance(needle.ToLocal({700, 500}), {10, 0}), 0.01f);
}

TEST_F(NodeTest, ASceneChangedFromItsOwnCallbackGoesAtTheEndOfTheFrame) {
  Scenes& scenes = engine_.scenes();
  scenes.Register("A", FactoryOf<Witness>(&events_));
  scenes.Register("B", FactoryOf<Node>());
  scenes.Load("A");
  Tick();
  EXPECT_EQ(Noted(), "enable start:A");
  scenes.current()->AfterReal(0, [&] {
    engine_.SetTimeScale(0);
    engine_.SetTweenScale(0);
    scenes.Load("B");
    events_.push_back(scenes.current()->name());
  });
  Tick();
  EXPECT_EQ(Noted(), "A disable destroy");
  EXPECT_EQ(scenes.name(), "B");
  // Both scales were set to 0 in the old scene, and the change of scene puts each back to 1.
  EXPECT_EQ(engine_.time_scale() + engine_.tween_scale(), 2);

  scenes.LoadHeld("A");
  Tick(5);
  EXPECT_EQ(scenes.progress(), 0.9f);
  EXPECT_EQ(scenes.name(), "B");
  scenes.Activate();
  Tick();
  EXPECT_EQ(scenes.name(), "A");
}

TEST_F(NodeTest, AnUnknownOrBrokenSceneLeadsToTheMainMenu) {
  engine_.scenes().Register(kMainMenuScene, FactoryOf<Node>());
  engine_.scenes().Register("Broken", FactoryOf<Broken>());
  for (const auto& [scene, message] : {std::pair{"Nowhere", "Nowhere"}, {"Broken", "level 7"}}) {
    LogCapture log;
    engine_.scenes().Load(scene);
    Tick(2);
    EXPECT_EQ(engine_.scenes().name(), kMainMenuScene);
    EXPECT_TRUE(log.Contains(message)) << scene;
  }
}

}  // namespace
}  // namespace nook
