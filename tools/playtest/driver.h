#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/engine.h"
#include "engine/services/calendar.h"
#include "engine/services/store.h"

namespace nook::playtest {

/// Why a playtest stopped, and what was on screen.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where a finger goes: a visible text (the whole of it) or a node's name, a node, or a point in
/// canvas units. Of several with that text or name it is the first that can be tapped.
struct Target {
  Target(const char* text_or_name) : text(text_or_name) {}
  Target(std::string text_or_name) : text(std::move(text_or_name)) {}
  Target(std::string_view text_or_name) : text(text_or_name) {}
  Target(const Node* target) : node(target) {}
  Target(const Node& target) : Target(&target) {}
  Target(Vec2 position) : point(position) {}

  std::string text;
  Handle<const Node> node;
  std::optional<Vec2> point;
};

/// Thrown once play has reached the input at which Driver::StopAtInput asked it to end.
class Stopped : public std::exception {
 public:
  const char* what() const noexcept override { return "the play was stopped at an input"; }
};

enum class VideoOutcome { kEarned, kClosed, kFailed };

struct DriverOptions {
  /// Empty for a fresh temporary folder.
  std::string user_folder{};
  uint64_t seed = 1;
  /// Of the window, in pixels.
  Vec2 size{540, 960};
  /// As in the player's program: saves wait for the disk, on a thread of their own, and sounds go
  /// to the sound device.
  bool for_player = false;
};

/// Runs the real program without a display, on a virtual clock, and plays it through input events.
/// Whatever cannot be done throws a Failure.
///
///   Driver driver;
///   driver.store().SetInt("Hints", 24);
///   driver.Open("HALF WORDS", 0);
///   driver.TapWhenReady("OK");
///   driver.Until("1/10");
class Driver {
 public:
  using Condition = std::function<bool()>;

  static constexpr int kStepsPerSecond = 60;
  /// How many seconds Until and TapWhenReady wait by default.
  static constexpr float kPatience = 60;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  // --- The world. The engine exists before Start, so that settings can be stored first. ---

  Engine& engine();
  Store& store() { return engine().store(); }
  const std::string& scene() { return engine().scenes().name(); }
  const std::string& user_folder() const;
  /// The log lines of all launches so far.
  LogCapture& log();
  /// The addresses that the program asked the system to open.
  const std::vector<std::string>& opened_urls() const;

  /// These four hold for later launches too. The clock starts at 2027-01-04T10:00:00, in UTC.
  void Configure(const std::string& name, const Json& value);
  /// Makes a file of the data folder read as `text`, or as missing.
  void OverrideAsset(const std::string& path, const std::optional<std::string>& text);
  void SetClock(DateTime now);
  void SetVideo(VideoOutcome outcome);

  // --- Starting and quitting. ---

  /// As a player's launch does. A program that is running quits first; its saved data stays.
  void Start();
  /// The same, but in that scene.
  void Start(const std::string& scene);
  /// Goes to a scene within this launch, starting one if need be.
  void Load(const std::string& scene);
  /// Goes to a scene that consists of `Screen(args...)`, and gives that screen.
  template <class Screen = Node, class... Args>
  Screen& Show(Args... args) {
    return static_cast<Screen&>(ShowScreen(FactoryOf<Screen>(args...)));
  }
  /// As a player does. The engine and its nodes are gone afterwards.
  void Quit();
  /// False before Start, and once the program has quit or asked to.
  bool running() const;
  /// Whether the program has asked to quit. Its time stands still from then on.
  bool quit_requested() const;

  /// Goes straight to a level, from 0, of a name from playtest's `games`.
  void Open(const std::string& name, int level = 0);
  /// The open game's bot plays the level to its win screen.
  void Solve();

  // --- Time. ---

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Waits until Sees(text).
  void Until(std::string_view text, float patience = kPatience);
  /// `what` completes "gave up waiting for ..." in the failure.
  void Until(const Condition& holds, std::string_view what = "a condition",
             float patience = kPatience);
  void UntilScene(const std::string& name, float patience = kPatience);
  /// Waits until the target is on screen, uncovered, interactable and not on the move.
  void UntilReady(const Target& target, float patience = kPatience);
  /// Waits until nothing has moved for `quiet` seconds, but no longer than `longest`.
  void Settle(float quiet = 0.2f, float longest = 1.5f);

  // --- Input. A target in a ScrollView is first scrolled into view; a hidden or covered one
  // fails. A disabled one is touched like any other. ---

  void Tap(const Target& target);
  void TapWhenReady(const Target& target, float patience = kPatience);
  /// Presses the first target, moves through the others and lets go on the last.
  void Drag(const std::vector<Target>& path);
  void Drag(const Target& from, const Target& to) { Drag(std::vector<Target>{from, to}); }
  void Press(const Target& target);
  /// Moves in a straight line, over that many frames.
  void MoveTo(const Target& target, int frames = 4);
  void Release();
  /// Into the focused field; without one, as presses of letter keys.
  void Type(std::string_view text);
  void Key(nook::Key key);
  /// Taps a field, deletes what it holds and types; Key(Key::kEnter) then ends the edit.
  void Fill(const Target& field, std::string_view text);
  /// How many input events have been posted since the driver was made.
  int inputs() const;
  /// Ends the play with a Stopped as the input after the `count`-th is about to be posted; with
  /// `right_after`, already once the frame that handles the `count`-th has run.
  void StopAtInput(int count, bool right_after);

  // --- Looking. ---

  /// Whether a visible text holds this one as whole words: "Level 12" holds "12" and not "1".
  bool Sees(std::string_view text);
  /// Fails unless Sees(text).
  void Expect(std::string_view text);
  /// Whether the target can be seen now, without scrolling.
  bool Shows(const Target& target);
  /// Whether a tap would reach the target, and it is interactable.
  bool CanTap(const Target& target);
  /// The visible texts in drawing order, without markup, and with blanks for line breaks.
  std::vector<std::string> Texts();
  /// The texts in and under an active node, joined by blanks.
  std::string TextOf(const Target& target);
  /// The visible nodes, one a line, with their names and boxes.
  std::string Tree();
  void Shot(const std::string& png_path);

  /// The active nodes of a class, and of that name if one is given, in drawing order.
  template <class T = Node>
  std::vector<T*> FindAll(std::string_view name = {}) {
    std::vector<T*> found;
    for (Node* node : ActiveNodes(name)) {
      if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }
  /// The first of them, or null.
  template <class T = Node>
  T* Find(std::string_view name = {}) {
    const std::vector<T*> found = FindAll<T>(name);
    return found.empty() ? nullptr : found.front();
  }
  /// The first of them, which must be there.
  template <class T = Node>
  T& Get(std::string_view name = {}) {
    T* found = Find<T>(name);
    if (found == nullptr) Fail("there is no " + Describe(typeid(T), name));
    return *found;
  }
  /// The first of them, once there is one.
  template <class T = Node>
  T& Await(std::string_view name = {}, float patience = kPatience) {
    Until([&] { return Find<T>(name) != nullptr; }, Describe(typeid(T), name), patience);
    return Get<T>(name);
  }

  // --- Judging. ---

  /// What is wrong with the texts and controls that are at rest; audit.h has the rules.
  std::vector<std::string> AuditFaults();
  /// Fails if there is any such fault.
  void Audit();
  /// A bot calls this at "instruction", "play" and "end"; a tour, at any name. The first call
  /// for a moment lets the screen settle (up to 1.5 s; 6 s at the end), then the sweep audits and
  /// the gallery takes its picture. Further calls for it take no time.
  void Checkpoint(const std::string& moment);
  /// The same without settling, for a moment that will not wait.
  void CheckpointNow(const std::string& moment);
  /// The moments passed since the last Open.
  const std::vector<std::string>& checkpoints() const;
  [[noreturn]] void Fail(std::string_view why);

  Signal<const std::string&> checkpoint_reached;
  /// Replaces the engine's plain tick, for a tool that measures frames.
  std::function<void(Engine&, float seconds)> tick;

 private:
  struct State;

  static std::string Describe(const std::type_info& type, std::string_view name);
  std::vector<Node*> ActiveNodes(std::string_view name);
  Node& ShowScreen(ScreenFactory factory);
  /// Where to touch the target, after scrolling it into view.
  Vec2 Aim(const Target& target);
  void ScrollIntoView(const Node& target);
  /// Both count the event; Post then lets a frame handle it.
  void Post(InputEvent event);
  void Send(InputEvent event);

  std::unique_ptr<State> state_;
};

}  // namespace nook::playtest
