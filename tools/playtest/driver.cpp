// The driver's world, launches and time. Its input and its eyes are in the files beside this one.

#include "playtest/driver.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/base/strings.h"
#include "engine/services/audio.h"
#include "engine/services/http.h"
#include "playtest/bot.h"
#include "playtest/driver_state.h"
#include "playtest/games.h"
#include "playtest/sight.h"

namespace nook::playtest {
namespace {

constexpr float kStepSeconds = 1.0f / Driver::kStepsPerSecond;
constexpr char kShownScene[] = "Playtest";

// Rounds to the nearest frame, so 0.2 s is 12 frames even if the float division comes out slightly
// below 12.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / kStepSeconds)); }

}  // namespace

Driver::Driver(DriverOptions options) : state_(std::make_unique<State>()) {
  // The state owns the temporary folder, so the folder outlasts each engine and a later launch
  // finds the saved data. This has to come before the options are moved away, and before engine()
  // reads the path.
  if (options.user_folder.empty()) options.user_folder = state_->temporary_folder.emplace().path();
  state_->options = std::move(options);
  engine();
}

// Defined here because the unique_ptr can destroy State only where its definition is known.
Driver::~Driver() = default;

// After Quit the next engine is made as late as can be, so that a test can first damage its files.
Engine& Driver::engine() {
  State& state = *state_;
  if (state.engine) return *state.engine;
  // Whatever must survive a Quit is kept in State and handed to each new engine here. The seed
  // moves on with each launch: from 1, the third launch gets 3, so launches differ and yet can be
  // repeated.
  state.engine = std::make_unique<Engine>(EngineOptions{.assets = state.assets,
                                                        .user_folder = user_folder(),
                                                        .config = state.config,
                                                        .seed = state.options.seed + state.launches,
                                                        .for_player = state.options.for_player});
  Engine& engine = *state.engine;
  engine.SetWindowSize(state.options.size);
  engine.calendar().Set(state.clock);
  // State lives on the heap for as long as the driver, so the reference held by the listener stays
  // valid.
  state.url_listener = engine.url_opened.Connect(
      [&state](const std::string& url) { state.opened_urls.push_back(url); });
  InstallApp(engine);
  ScriptVideos(engine, state.video);
  return engine;
}

const std::string& Driver::user_folder() const { return state_->options.user_folder; }

LogCapture& Driver::log() { return state_->log; }

const std::vector<std::string>& Driver::opened_urls() const { return state_->opened_urls; }

void Driver::Configure(const std::string& name, const Json& value) {
  state_->config.Set(name, value);
  // The engine at hand is brought up to date as well. Without the test, this call would make an
  // engine merely to set a value that the next one gets anyway.
  if (state_->engine) engine().config().Set(name, value);
}

void Driver::OverrideAsset(const std::string& path, const std::optional<std::string>& text) {
  state_->assets.Override(path, text);
  if (state_->engine) engine().assets().Override(path, text);
}

void Driver::SetClock(DateTime now) {
  state_->clock = now;
  if (state_->engine) engine().calendar().Set(now);
}

void Driver::SetVideo(VideoOutcome outcome) { state_->video = outcome; }

void Driver::Start() {
  // Only a started program is quit. An engine that exists just because settings were stored goes
  // on into this launch.
  if (state_->started) Quit();
  LaunchApp(engine());
  state_->started = true;
  Step();
}

void Driver::Start(const std::string& scene) {
  if (state_->started) Quit();
  Load(scene);
}

void Driver::Load(const std::string& scene) {
  // A program that has asked to quit no longer ticks, so the scene needs a new engine.
  if (quit_requested()) Quit();
  engine().scenes().Load(scene);
  state_->started = true;
  Step();
}

Node& Driver::ShowScreen(ScreenFactory factory) {
  engine().scenes().Register(kShownScene, std::move(factory));
  Load(kShownScene);
  if (scene() != kShownScene) Fail("the screen did not open");
  return *engine().scenes().current();
}

// Does nothing without an engine, so it may be called twice. The clock is read before the engine
// goes, so the next launch carries on from that time.
void Driver::Quit() {
  if (!state_->engine) return;
  engine().Shutdown();
  state_->clock = engine().calendar().Now();
  state_->engine.reset();
  // Counts only launches that really began; an engine used just for storing settings leaves the
  // next seed as it was.
  if (std::exchange(state_->started, false)) ++state_->launches;
}

bool Driver::running() const { return state_->started && !quit_requested(); }

bool Driver::quit_requested() const { return state_->engine && state_->engine->quit_requested(); }

void Driver::Open(const std::string& name, int level) {
  OpenGame(*this, name, level);
  // Cleared after the game has opened, so moments passed on the way to it do not count as its own.
  state_->checkpoints.clear();
}

void Driver::Solve() {
  const std::string name = GameOnScreen(*this);
  if (name.empty()) Fail("no game is open");
  const Bot* bot = Bot::Find(name);
  if (bot == nullptr) Fail(fmt::format("there is no bot for \"{}\"", name));
  bot->solve(*this);
}

void Driver::Step(int frames) {
  Engine& world = engine();
  // The request to quit is tested before each frame, so the rest of the frames are dropped once it
  // comes.
  for (int frame = 0; frame < frames && !world.quit_requested(); ++frame) {
    // A server lives in real time, so the virtual clock slows down to that while one is asked.
    if (world.http().busy())
      std::this_thread::sleep_for(std::chrono::duration<float>(kStepSeconds));
    if (tick) {
      tick(world, kStepSeconds);
    } else {
      world.Tick(kStepSeconds);
    }
    // Looked at after each frame, so the failure shows the screen on which the sound was asked
    // for.
    if (const auto& unknown = world.audio().unknown_sounds(); !unknown.empty()) {
      Fail("unknown sound: " + Join(unknown, ", "));
    }
  }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

void Driver::Until(std::string_view text, float patience) {
  Until([&] { return Sees(text); }, fmt::format("the text \"{}\"", text), patience);
}

void Driver::Until(const Condition& holds, std::string_view what, float patience) {
  // The condition is tested before any time passes, so one that already holds costs no frame. The
  // default 60 s allow 3600 steps. The count also runs down when the program has quit and Step
  // does nothing, so the wait still ends.
  for (int frames_left = FramesIn(patience); !holds(); --frames_left) {
    if (frames_left <= 0) Fail(fmt::format("gave up waiting for {} after {} s", what, patience));
    Step();
  }
}

void Driver::UntilScene(const std::string& name, float patience) {
  Until([&] { return scene() == name; }, fmt::format("the scene \"{}\"", name), patience);
}

// Compares the poses every third frame. By default 12 quiet frames are needed, which is four looks
// in a row without a change, and after 90 frames it gives up. Giving up is no failure, so a screen
// with endless motion can still be used.
void Driver::Settle(float quiet, float longest) {
  constexpr int kFramesBetweenLooks = 3;
  std::vector<Pose> poses = PosesOnScreen(engine());
  int quiet_frames = 0;
  for (int frame = 0; frame < FramesIn(longest) && quiet_frames < FramesIn(quiet);
       frame += kFramesBetweenLooks) {
    Step(kFramesBetweenLooks);
    // The new poses are stored and the former ones handed back, so each look is compared with the
    // one just before it. A single change sets the count back to 0.
    const std::vector<Pose> earlier = std::exchange(poses, PosesOnScreen(engine()));
    quiet_frames = poses == earlier ? quiet_frames + kFramesBetweenLooks : 0;
  }
}

// Scene and texts are added only once the program has started. The log covers all launches, so
// problems from an earlier one are listed too.
void Driver::Fail(std::string_view why) {
  std::string message(why);
  if (state_->started) {
    message += fmt::format("\n  scene: {}\n  on screen: {}", scene(), Join(Texts(), " | "));
  }
  if (!running()) message += "\n  the program is not running";
  for (const std::string& problem : log().Problems()) message += "\n  log: " + problem;
  throw Failure(message);
}

}  // namespace nook::playtest
