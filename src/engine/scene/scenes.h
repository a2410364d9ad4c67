#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace nook {

/// The scene to which every failure leads.
inline constexpr const char* kMainMenuScene = "MainMenu";

/// The scenes by name, and the one that is open. A change takes effect at the end of the frame,
/// destroys the old scene and sets both time scales back to 1.
class Scenes {
 public:
  /// The progress of a held load that only waits for Activate().
  static constexpr float kReadyProgress = 0.9f;

  explicit Scenes(Node& holder) : holder_(holder) {}

  void Register(std::string name, ScreenFactory factory);
  bool Has(const std::string& name) const { return factories_.contains(name); }

  /// An unknown name is logged and leads to the main menu.
  void Load(std::string name);
  void Reload() { Load(name_); }
  /// Loads, but leaves the open scene up until Activate().
  void LoadHeld(std::string name);
  void Activate();
  /// Of the load under way: 0 when it was just asked for, then kReadyProgress; 1 when there is
  /// none.
  float progress() const { return next_ ? next_->progress : 1; }

  const std::string& name() const { return name_; }
  Node* current() const { return current_.get(); }
  /// Whether the scene will change at the end of this frame.
  bool changing() const { return next_ && !next_->held; }

  /// For the engine, at the end of a frame: the two halves of a change.
  void CloseCurrent();
  void OpenNext();
  /// For the engine, after each frame.
  void AdvanceLoad();

  /// After a scene has been built, with its name.
  Signal<const std::string&> loaded;

 private:
  struct Request {
    std::string name;
    bool held = false;
    float progress = 0;
  };

  Node& holder_;
  std::map<std::string, ScreenFactory> factories_;
  std::optional<Request> next_;
  std::string name_;
  Handle<Node> current_;
};

}  // namespace nook
