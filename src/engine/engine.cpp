/*
 * Runs one world frame by frame and owns everything in it through Parts. Tick() moves the clocks
 * on, hands out input and network results, starts new nodes and advances the scheduler;
 * FinishFrame() then changes scenes and frees destroyed nodes, and the store and audio are updated
 * last. Work that may throw a DataError goes through Guarded(), which falls back to the main menu.
 * Draw() runs apart from Tick() and maps a canvas of fixed width onto a window of any shape. The
 * engine made last on a thread is its current one, and the one before it returns when that is
 * destroyed.
 */
#include "engine/engine.h"

#include <cassert>
#include <typeindex>

#include "engine/graphics/canvas.h"
#include "engine/graphics/fonts.h"
#include "engine/input/input.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/services/audio.h"
#include "engine/services/calendar.h"
#include "engine/services/http.h"
#include "engine/services/store.h"
#include "engine/services/translator.h"
#include "engine/services/user_files.h"

namespace nook {
namespace {

constexpr Vec2 kDefaultWindow{540, 960};
// A scene may send the player on as it opens; a circle of those waits for the next frame.
constexpr int kMostSceneChangesPerFrame = 4;

thread_local Engine* current_engine = nullptr;

// Later Set() calls win, so the overrides go last. If app.json cannot be read, the error is logged
// and the overrides still apply.
Json ReadConfig(const Assets& assets, const Json& overrides) {
  Json config = Json::Object();
  try {
    const Json shipped = assets.Exists("app.json") ? assets.ReadJson("app.json") : config;
    for (const auto& [name, value] : shipped.members()) config.Set(name, value);
  } catch (const DataError& error) {
    Log::Error("The settings of the build are unusable: {}", error.what());
  }
  for (const auto& [name, value] : overrides.members()) config.Set(name, value);
  return config;
}

}  // namespace

// In the order in which they need each other, and so are torn down backwards.
struct Engine::Parts {
  // Members are built in the order of their declaration below, so `assets` is ready by the time
  // ReadConfig() and `audio` use it. Moving a declaration can hand a member something not yet
  // built.
  explicit Parts(EngineOptions options)
      : assets(std::move(options.assets)),
        config(ReadConfig(assets, options.config)),
        random(options.seed),
        files(options.user_folder, options.for_player ? Durability::kSynced : Durability::kFast),
        audio(assets, options.for_player) {}

  // The step on four clocks: real, game, tween, and game and tween together. With a time scale of
  // 0.5 and a tween scale of 2, a real step of 0.1 gives 0.1, 0.05, 0.2 and 0.1.
  FrameTime OnEachClock(float real) const {
    return {real, real * time_scale, real * tween_scale, real * time_scale * tween_scale};
  }

  Assets assets;
  Json config;
  Random random;
  UserFiles files;
  Audio audio;
  Store store{files};
  Translator translator{assets, store};
  Http http;
  Calendar calendar;
  Fonts fonts{assets};
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;

  float time_scale = 1;
  float tween_scale = 1;
  double real_time = 0;
  double game_time = 0;
  float real_step = 0;
  int64_t frame = 0;

  Vec2 window;
  Color backdrop_top = kBlack;
  Color backdrop_bottom = kBlack;
  std::vector<Color> margin_tints;
  bool needs_draw = true;
  bool quit_requested = false;
  bool shut_down = false;

  Scheduler scheduler;
  Stage stage;
  Input input{stage.root()};
  Node* scene_holder = nullptr;
  Node* overlay = nullptr;
  // Empty until the constructor of Engine has added `scene_holder`, which it needs. Guarded()
  // reads it, so nothing may be guarded before then.
  std::optional<Scenes> scenes;
};

// The engine becomes current before its parts are built, because nodes made along the way belong
// to Engine::Current(). The overlay is added after the scene holder, which puts it on top.
Engine::Engine(EngineOptions options) : outer_(std::exchange(current_engine, this)) {
  parts_ = std::make_unique<Parts>(std::move(options));
  parts_->scene_holder = &root().Add({.name = "Scenes", .width = kFill, .height = kFill});
  parts_->overlay = &root().Add({.name = "Overlay", .width = kFill, .height = kFill});
  parts_->scenes.emplace(*parts_->scene_holder);
  SetWindowSize(kDefaultWindow);
}

// Nodes go first, while the services and parts they may use still exist. Services follow, newest
// first, and the parts last.
Engine::~Engine() {
  root().DestroyChildren();
  Guarded([this] { FreeDestroyed(); });
  while (!parts_->services.empty()) parts_->services.pop_back();
  parts_.reset();
  if (current_engine == this) current_engine = outer_;
}

Engine& Engine::Current() {
  assert(current_engine != nullptr);
  return *current_engine;
}

Assets& Engine::assets() { return parts_->assets; }
Random& Engine::random() { return parts_->random; }
Store& Engine::store() { return parts_->store; }
UserFiles& Engine::files() { return parts_->files; }
Audio& Engine::audio() { return parts_->audio; }
Translator& Engine::translator() { return parts_->translator; }
Http& Engine::http() { return parts_->http; }
Calendar& Engine::calendar() { return parts_->calendar; }
Fonts& Engine::fonts() { return parts_->fonts; }
Input& Engine::input() { return parts_->input; }
Scenes& Engine::scenes() { return *parts_->scenes; }
Json& Engine::config() { return parts_->config; }
Scheduler& Engine::scheduler() { return parts_->scheduler; }
Stage& Engine::stage() { return parts_->stage; }
Node& Engine::root() { return parts_->stage.root(); }
Node& Engine::overlay() { return *parts_->overlay; }

std::string Engine::ConfigText(std::string_view name) {
  const Json* value = config().Find(name);
  if (value == nullptr) return {};
  if (value->is_string()) return value->As<std::string>();
  Log::Warning("\"{}\" of app.json is not a text and is ignored", name);
  return {};
}

bool Engine::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Not opening \"{}\": only http and https addresses are opened", url);
    return false;
  }
  url_opened.Emit(url);
  return true;
}

// Compares exact types: a service added as a derived class is not found under its base.
void* Engine::FindService(const std::type_info& type) const {
  for (const auto& [service_type, service] : parts_->services) {
    if (service_type == type) return service.get();
  }
  return nullptr;
}

// Service() calls this after building the service, so one that asks for another in its constructor
// is listed behind it and destroyed before it.
void Engine::AddService(const std::type_info& type, std::shared_ptr<void> service) {
  parts_->services.emplace_back(type, std::move(service));
}

// --- Time ---

void Engine::SetTimeScale(float scale) { parts_->time_scale = scale; }
float Engine::time_scale() const { return parts_->time_scale; }
void Engine::SetTweenScale(float scale) { parts_->tween_scale = scale; }
float Engine::tween_scale() const { return parts_->tween_scale; }
double Engine::real_time() const { return parts_->real_time; }
double Engine::game_time() const { return parts_->game_time; }
float Engine::real_step() const { return parts_->real_step; }
int64_t Engine::frame() const { return parts_->frame; }

void Engine::Tick(float real_seconds) {
  Parts& parts = *parts_;
  ++parts.frame;
  parts.real_time += real_seconds;
  // Only the step is capped, not `real_time`. After a frame of 0.5 seconds real time has moved by
  // 0.5, but game time at scale 1 by 0.1, so a stall does not make the game leap.
  parts.real_step = std::min(real_seconds, kLongestStep);
  parts.calendar.Advance(real_seconds);
  parts.scheduler.BeginFrame();

  Guarded([&] { parts.input.Dispatch(parts.real_time); });
  Guarded([&] { parts.http.Update(); });
  // Read after input and network results, so a time scale they set counts in this frame. One set
  // by the scheduler's jobs counts from the next.
  const FrameTime time = parts.OnEachClock(parts.real_step);
  parts.game_time += time.game;
  // Both calls share one guard: if starting a node throws, the scheduler does not advance in this
  // frame.
  Guarded([&] {
    parts.stage.StartNewNodes();
    parts.scheduler.Advance(time);
  });
  FinishFrame();

  parts.store.Update(real_seconds);
  parts.audio.Update(real_seconds);
}

// Each round closes the old scene, frees its nodes, and only then opens the next. Starting the new
// nodes may ask for yet another scene, which takes another round; a change still open after the
// last round stays pending for the next tick.
void Engine::FinishFrame() {
  for (int changes = 0; changes < kMostSceneChangesPerFrame; ++changes) {
    if (scenes().changing()) {
      scenes().CloseCurrent();
      Guarded([this] { FreeDestroyed(); });
      // A scene that was left while paused, with a scale of 0, would otherwise hand its stopped
      // clocks to the next one.
      SetTimeScale(1);
      SetTweenScale(1);
      store().Flush();
      Guarded([this] { scenes().OpenNext(); });
    }
    if (!scenes().changing()) Guarded([this] { stage().StartNewNodes(); });
    if (!scenes().changing()) break;
  }
  Guarded([this] { FreeDestroyed(); });
  scenes().AdvanceLoad();
}

void Engine::FreeDestroyed() {
  // The nodes outlive their jobs, whose steps may still hold references to them.
  const std::vector<std::unique_ptr<Node>> removed = stage().RemoveDestroyed();
  scheduler().EndFrame();
}

// Catches DataError alone; other exceptions reach the caller. An error in the main menu does not
// load the menu again, which could fail in the same way without end.
void Engine::Guarded(const Action& work) {
  try {
    work();
  } catch (const DataError& error) {
    Log::Error("Cannot go on in scene \"{}\": {}", scenes().name(), error.what());
    if (scenes().name() != kMainMenuScene) return scenes().Load(kMainMenuScene);
    // There is nowhere safer to go than the menu; without even that, there is nothing to show.
    if (scenes().current() == nullptr) Quit();
  }
}

bool Engine::IsBusy() const {
  const Parts& parts = *parts_;
  // A step of one second shows which clocks move at all: a scale of 0 makes its clock's step 0.
  return parts.scheduler.NeedsFrames(parts.OnEachClock(1)) || parts.stage.has_work() ||
         parts.input.has_events() || parts.input.held() || parts.http.busy() ||
         parts.scenes->changing();
}

// --- Drawing ---

bool Engine::NeedsDraw() const { return parts_->needs_draw; }

// `parts_` is null while the parts are being built and while they are torn down, and calls from
// either time are ignored.
void Engine::Redraw() {
  if (parts_) parts_->needs_draw = true;
}

void Engine::SetSceneInsets(Insets insets) { parts_->scene_holder->SetMargin(insets); }

void Engine::SetBackdrop(Color top, Color bottom) {
  parts_->backdrop_top = top;
  parts_->backdrop_bottom = bottom;
  Redraw();
}

std::pair<Color, Color> Engine::backdrop() const {
  return {parts_->backdrop_top, parts_->backdrop_bottom};
}

// Only collects the tint. Draw() paints it after the stage, when the transform is back in window
// pixels, and empties the list so that it lasts one drawing.
void Engine::TintMargins(Color color) { parts_->margin_tints.push_back(color); }

void Engine::Draw(Canvas& canvas) {
  Parts& parts = *parts_;
  const Rect window = Rect::At({}, parts.window);
  const auto use_pixels = [&canvas] {
    canvas.SetTransform({});
    canvas.SetOpacity(1);
  };
  use_pixels();
  canvas.FillRect(window, Paint::Vertical(parts.backdrop_top, parts.backdrop_bottom));
  parts.stage.Draw(canvas, CanvasToPixels());

  use_pixels();
  const Rect used = CanvasToPixels().Apply(Rect::At({}, canvas_size()));
  // Left and right take the full height, top and bottom only the canvas's width. The strips do not
  // overlap, so a translucent tint is not laid twice over a corner.
  const Rect margins[] = {{0, 0, used.x, window.height},
                          {used.right(), 0, window.width - used.right(), window.height},
                          {used.x, 0, used.width, used.y},
                          {used.x, used.bottom(), used.width, window.height - used.bottom()}};
  for (const Color tint : std::exchange(parts.margin_tints, {})) {
    for (const Rect& margin : margins) {
      if (!margin.empty()) canvas.FillRect(margin, tint);
    }
  }
  // Any drawing clears the flag, so a caller that draws for another purpose must set it again, as
  // CapturePicture() does.
  parts.needs_draw = false;
}

void Engine::SetWindowSize(Vec2 pixels) {
  // At least one pixel each way, since canvas_size() divides by the width and a minimised window
  // may report 0.
  parts_->window = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
  stage().Resize(canvas_size());
  Redraw();
}

Vec2 Engine::window_size() const { return parts_->window; }

// The height follows the window's shape within limits. A window of 1080 by 2160 gives 2160, while
// 1600 by 960 would give 648 and is raised to 1920.
Vec2 Engine::canvas_size() const {
  const float height = kCanvasWidth * parts_->window.y / parts_->window.x;
  return {kCanvasWidth, std::clamp(height, kMinCanvasHeight, kMaxCanvasHeight)};
}

Affine Engine::CanvasToPixels() const {
  const Vec2 canvas = canvas_size();
  const Vec2 window = parts_->window;
  // The smaller ratio fits the whole canvas in. At 1600 by 960 it is 960 / 1920 = 0.5, so the
  // canvas covers 540 by 960 pixels and starts at x = 530.
  const float scale = std::min(window.x / canvas.x, window.y / canvas.y);
  const Vec2 corner = (window - canvas * scale) / 2;
  return Affine::Translation({std::round(corner.x), std::round(corner.y)}) *
         Affine::Scaling({scale, scale});
}

// --- Leaving ---

void Engine::EnterBackground() {
  // Listeners run before the flush so that what they store is saved too, and the guard lets saving
  // go on if one throws a DataError.
  Guarded([this] { backgrounded.Emit(); });
  store().Flush();
  files().Finish();
}

void Engine::Quit() { parts_->quit_requested = true; }

bool Engine::quit_requested() const { return parts_->quit_requested; }

void Engine::Shutdown() {
  // The flag is set before the nodes are told, so a second call, even from within an OnQuit(),
  // returns at once.
  if (std::exchange(parts_->shut_down, true)) return;
  Guarded([this] { stage().NotifyQuit(); });
  store().Flush();
  files().Finish();
}

std::string Tr(std::string_view key) { return Engine::Current().translator().Translate(key); }

void PlaySound(std::string_view name, float volume, float pitch) {
  PlaySound("Sfx", name, volume, pitch);
}

void PlaySound(std::string_view group, std::string_view name, float volume, float pitch) {
  Engine::Current().audio().Play(group, name, volume, pitch);
}

}  // namespace nook
