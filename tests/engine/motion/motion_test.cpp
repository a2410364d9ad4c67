/*
 * Checks tweens, timed calls, sequences and coroutine steps against the clocks that drive them.
 * Tick advances by frames, 60 to the second, and Pass by seconds, so a test can stop at a chosen
 * moment and look. Callbacks and steps add words to the shared event list, whose order is then
 * compared. Several tests kill, replace or destroy what is running from within its own callback or
 * while it waits.
 */
#include "support/world.h"

namespace nook {
namespace {

class MotionTest : public WorldTest {
 protected:
  Step Inner(std::string name) {
    events_.push_back(name);
    co_await Wait(0.5f);
  }
  Step Outer() {
    co_await Inner("first");
    co_await Inner("second");
    co_await node_.FadeTo(0, 0.5f);
    events_.emplace_back("faded");
    co_await WaitUntil([this] { return node_.opacity() == 1; });
    // A step that kills its own task runs on to its next wait and is not resumed after it, so
    // "stopped" is noted and "never" is not.
    running_.Kill();
    events_.emplace_back("stopped");
    co_await NextFrame();
    events_.emplace_back("never");
  }
  // Both arguments are taken by value because they are needed after the step has been suspended,
  // when a reference to the caller's temporary string would be dangling.
  Step Sleep(Pause pause, std::string name) {
    co_await pause;
    events_.push_back(name);
  }

  Node& node_ = screen_.Add({.at = Vec2{0, 0}});
  Task running_;
};

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
  EXPECT_FLOAT_EQ(Eased(Ease::kOutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::kInOutSine, 0.5f), 0.5f);
  EXPECT_GT(Eased(Ease::kOutBack, 0.6f), 1);
  // The curve first lands at 1/2.75, and halfway through the next hop, at 1.5/2.75, it has dropped
  // back to 0.75.
  EXPECT_NEAR(Eased(Ease::kOutBounce, 1 / 2.75f), 1, 1e-4);
  EXPECT_NEAR(Eased(Ease::kOutBounce, 1.5f / 2.75f), 0.75f, 1e-4);
  EXPECT_NEAR(Eased(Ease::kOutBounce, 0.999f), 1, 1e-2);
}

TEST_F(MotionTest, EachKindOfWaitFollowsItsOwnClock) {
  const struct {
    float time_scale;
    float tween_scale;
    const char* ran;
  } cases[] = {
      {1, 1, "wait real tween call"}, {0, 1, "real call"}, {1, 0, "wait real"}, {0, 0, "real"}};
  for (const auto& [time_scale, tween_scale, ran] : cases) {
    engine_.SetTimeScale(time_scale);
    engine_.SetTweenScale(tween_scale);
    node_.Run(Sleep(Wait(1), "wait"));
    node_.Run(Sleep(WaitReal(1), "real"));
    node_.ScaleTo(2, 1).OnComplete(Note("tween"));
    node_.After(1, Note("call"));
    // One frame short of a second, so nothing may have run yet.
    Tick(59);
    EXPECT_EQ(Noted(), "");
    Tick();
    EXPECT_EQ(Noted(), ran);
    // Whatever a stopped clock held back would otherwise finish during the next case.
    node_.CancelAll();
  }
  engine_.SetTimeScale(1);
  const double before = engine_.game_time();
  // After a gap of 30 seconds, game time moves on by the longest step and no more.
  engine_.Tick(30);
  EXPECT_NEAR(engine_.game_time() - before, Engine::kLongestStep, 1e-6);
}

TEST_F(MotionTest, APausedGameLetsTheProgramSleepUnlessSomethingRunsOnRealTime) {
  const auto wait = [](Pause pause) -> Step { co_await pause; };
  screen_.EachFrame([](float) {});
  screen_.FadeTo(0, 9);
  screen_.After(9, {});
  screen_.Run(wait(Wait(9)));
  Tick();
  engine_.SetTimeScale(0);
  // The pending After still runs while game time stands still, so the engine stays busy until the
  // tween scale is 0 as well.
  EXPECT_TRUE(engine_.IsBusy());
  engine_.SetTweenScale(0);
  EXPECT_FALSE(engine_.IsBusy());

  const Task call = screen_.AfterReal(9, {});
  EXPECT_TRUE(engine_.IsBusy());
  call.Kill();
  screen_.Run(wait(WaitReal(9)));
  EXPECT_TRUE(engine_.IsBusy());
}

TEST_F(MotionTest, ATweenStartsFromWhereItIsWhenItsDelayEnds) {
  node_.MoveBy({100, 0}, 1)
      .Eased(Ease::kLinear)
      .Delay(1)
      .OnStart(Note("start"))
      .Loops(2, Loop::kYoyo);
  Pass(0.5f);
  node_.SetPosition({10, 0});
  EXPECT_EQ(Noted(), "");
  Pass(1);
  EXPECT_EQ(Noted(), "start");
  // The delay ended at 1 second with the node at 10, so halfway through its move of 100 it stands
  // at 60. Starting from the position at the time of the call would give 50.
  EXPECT_NEAR(node_.position().x, 60, 0.01);
  Pass(1.5f);
  EXPECT_EQ(node_.position().x, 10);
  EXPECT_FALSE(node_.IsTweening());
}

TEST_F(MotionTest, ASequenceKeepsItsOrderThroughLoopsAndCompletion) {
  const Sequence sequence = node_.NewSequence()
                                .Call(Note("a"))
                                .Append(node_.MoveTo({100, 0}, 0.5f))
                                .Join(node_.FadeTo(0, 1).OnComplete(Note("faded")))
                                .Wait(0.5f)
                                .Call(Note("c"))
                                .CallAt(0.25f, Note("b"));
  sequence.Loops(2).OnComplete(Note("end"));
  Pass(1.6f);
  // Wait begins after the longer of the two joined tweens, so a round takes 1 + 0.5 seconds. At
  // 1.6 the second round has run "a" but not "b", which is due at 0.25 although it was added last.
  EXPECT_EQ(Noted(), "a b faded c a");
  EXPECT_LT(node_.position().x, 50);
  // Completing at once still makes the calls that were due, in their order, before the end.
  node_.CompleteTweens();
  EXPECT_EQ(Noted(), "b faded c end");
  EXPECT_EQ(node_.position().x, 100);

  node_.NewSequence().OnComplete(Note("empty"));
  Tick();
  EXPECT_EQ(Noted(), "empty");
}

TEST_F(MotionTest, CallbacksMayKillAndReplaceThemselves) {
  running_ = node_.After(0, [this] {
    running_.Kill();
    // A call with no delay that is made inside a callback waits for the next frame, so a callback
    // that renews itself cannot hold up the current one.
    running_ = node_.After(0, Note("second"));
    events_.emplace_back("first");
  });
  Tick();
  EXPECT_EQ(Noted(), "first");
  Tick();
  EXPECT_EQ(Noted(), "second");

  node_.NewSequence()
      .Call([this] { node_.KillTweens(); })
      .Call(Note("never"))
      .OnComplete(Note("never"));
  Tick(2);
  EXPECT_EQ(Noted(), "");
}

TEST_F(MotionTest, ATweenDiesWithItsOwnerAndAShakeLeavesNoTrace) {
  Node& owner = screen_.Add();
  node_.Shake(1).OwnedBy(owner).OnComplete(Note("never"));
  Tick(2);
  // The shake must be visibly under way, or the return to 0 below would prove nothing.
  EXPECT_NE(node_.WorldRect().x, 0);
  owner.Destroy();
  Pass(1);
  EXPECT_EQ(node_.WorldRect().x, 0);
  EXPECT_EQ(Noted(), "");
}

TEST_F(MotionTest, JumpsArcAndPathsKeepAnEvenSpeed) {
  node_.JumpTo({100, 0}, 40, 1);
  Pass(0.5f);
  EXPECT_LT(Distance(node_.position(), {50, -40}), 0.01f);
  Pass(0.5f);
  node_.MoveAlong({{100, 100}, {400, 100}}, 1).Eased(Ease::kLinear);
  Pass(0.5f);
  // From (100, 0) the path is 100 long and then 300. Half of 400 is all of the first leg and 100
  // of the second; equal time for each leg would leave the node at the corner.
  EXPECT_LT(Distance(node_.position(), {200, 100}), 0.01f);
}

TEST_F(MotionTest, StepsNestAwaitTweensAndStopFromInside) {
  running_ = node_.Run(Outer());
  // Run carries a step to its first wait at once, before any frame has passed.
  EXPECT_EQ(Noted(), "first");
  Pass(0.5f);
  EXPECT_EQ(Noted(), "second");
  Pass(1.1f);
  EXPECT_EQ(Noted(), "faded");
  node_.SetOpacity(1);
  Tick(5);
  EXPECT_EQ(Noted(), "stopped");

  node_.Run(Outer());
  // Destroying the node ends the step while it waits inside Inner, so "second" never comes.
  node_.Destroy();
  Pass(1);
  EXPECT_EQ(Noted(), "first");
}

}  // namespace
}  // namespace nook
