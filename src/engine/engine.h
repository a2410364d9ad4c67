#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace nook {

class Audio;
class Calendar;
class Fonts;
class Http;
class Input;
class Scheduler;
class Stage;
class Store;
class Translator;
class UserFiles;

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kMinCanvasHeight = 1920;
inline constexpr float kMaxCanvasHeight = 2400;

struct EngineOptions {
  Assets assets{};
  /// Where the player's settings and scores are kept.
  std::string user_folder{};
  /// Members that replace those of app.json.
  Json config = Json::Object();
  uint64_t seed = 1;
  /// False for tests and tools: no sound device, and saves do not wait for the disk.
  bool for_player = false;
};

/// One running world: the scene tree, its clocks and input, and everything it knows of the outside.
/// Nothing lives beyond it, so a test that makes a new one starts afresh.
class Engine {
 public:
  /// The longest step that game time and tweens take, however late a frame comes.
  static constexpr float kLongestStep = 0.1f;

  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine made last on this thread, to which new nodes belong.
  static Engine& Current();

  // --- The outside. ---

  Assets& assets();
  Random& random();
  Store& store();
  UserFiles& files();
  Audio& audio();
  Translator& translator();
  Http& http();
  Calendar& calendar();
  Fonts& fonts();
  Input& input();
  Scenes& scenes();
  /// The settings of this build: app.json with the options' members laid over it.
  Json& config();
  /// A text setting; empty when it is absent or not a text.
  std::string ConfigText(std::string_view name);

  /// Refuses anything but an http or https address. The window listens to `url_opened`.
  bool OpenUrl(const std::string& url);
  Signal<const std::string&> url_opened;

  /// The one T of this engine, made at first use. If T is a node it joins overlay() and outlives
  /// the scenes; otherwise it is built from the engine, from its assets, or from nothing.
  template <class T>
  T& Service() {
    if (void* found = FindService(typeid(T))) return *static_cast<T*>(found);
    std::shared_ptr<T> service;
    if constexpr (std::is_base_of_v<Node, T>) {
      service = {std::shared_ptr<void>(), &overlay().Add<T>()};
    } else if constexpr (std::is_constructible_v<T, Engine&>) {
      service = std::make_shared<T>(*this);
    } else if constexpr (std::is_constructible_v<T, Assets&>) {
      service = std::make_shared<T>(assets());
    } else {
      service = std::make_shared<T>();
    }
    AddService(typeid(T), service);
    return *service;
  }

  // --- The tree. ---

  /// As large as the canvas. It holds the open scene and, over that, the overlay.
  Node& root();
  /// What is added here outlives the scenes and is drawn over them.
  Node& overlay();
  /// Keeps the scenes clear of the canvas's edges, for a banner.
  void SetSceneInsets(Insets insets);
  /// The gradient behind everything, which also fills a window wider than the canvas.
  void SetBackdrop(Color top, Color bottom);
  /// Its top and bottom colours.
  std::pair<Color, Color> backdrop() const;
  /// For use while drawing: lays `color` over the window beside the canvas too.
  void TintMargins(Color color);

  // --- Time. ---

  /// Stops or slows timers, frame functions, the waits of steps and tweens.
  void SetTimeScale(float scale);
  float time_scale() const;
  /// Stops or slows tweens and delayed calls.
  void SetTweenScale(float scale);
  float tween_scale() const;
  /// Seconds since the engine was made, at the start of this frame.
  double real_time() const;
  double game_time() const;
  /// This frame's step in real seconds, capped.
  float real_step() const;
  int64_t frame() const;

  // --- The main loop, driven by the window or by the playtest driver. ---

  /// One frame: input, frame functions, steps, tweens, then destruction, a scene change and the
  /// start of new nodes. A DataError from any of them is logged and leads to the main menu.
  void Tick(float real_seconds);
  /// Whether anything runs that needs frames. If not, a tick every quarter second will do.
  bool IsBusy() const;
  bool NeedsDraw() const;
  void Draw(Canvas& canvas);
  void Redraw();

  void SetWindowSize(Vec2 pixels);
  Vec2 window_size() const;
  Vec2 canvas_size() const;
  /// From canvas units to the window's pixels.
  Affine CanvasToPixels() const;
  Vec2 ToCanvas(Vec2 pixels) const { return CanvasToPixels().Inverse().Apply(pixels); }

  /// The program left the foreground: tells the listeners, then saves.
  void EnterBackground();
  Signal<> backgrounded;
  /// Asks the main loop to end.
  void Quit();
  bool quit_requested() const;
  /// For the main loop, as it ends: runs every node's OnQuit() once, then saves.
  void Shutdown();

  Scheduler& scheduler();
  Stage& stage();

 private:
  struct Parts;

  void* FindService(const std::type_info& type) const;
  void AddService(const std::type_info& type, std::shared_ptr<void> service);
  void Guarded(const Action& work);
  void FinishFrame();
  void FreeDestroyed();

  Engine* outer_;
  std::unique_ptr<Parts> parts_;
};

/// The base of a long-lived service: `AdsManager::Instance()` is the current engine's one.
template <class T>
class Singleton {
 public:
  static T& Instance() { return Engine::Current().Service<T>(); }
};

/// `key` in the player's language; an unknown key shows itself.
std::string Tr(std::string_view key);

/// Plays a named sound of the group "Sfx" or of the distinct group "SFX".
void PlaySound(std::string_view name, float volume = 1, float pitch = 1);
void PlaySound(std::string_view group, std::string_view name, float volume = 1, float pitch = 1);

}  // namespace nook
