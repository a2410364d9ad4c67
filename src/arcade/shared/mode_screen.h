#pragma once

#include <string>
#include <string_view>

#include "ui/buttons.h"
#include "ui/meters.h"
#include "ui/motion.h"

namespace nook::arcade {

/// One difficulty of a game, with how much of it the player has completed.
class ModeButton : public ui::Pressable {
 public:
  /// `rank` counts from 0 for the easiest mode, and picks the picture.
  ModeButton(std::string_view name, int rank, Action action);

  void SetProgress(int completed, int total);

 private:
  Label* percentage_ = nullptr;
  ui::ProgressBar* progress_ = nullptr;
};

/// The first screen of a game with modes: its name, its rule, and a button a mode.
class ModeScreen : public ui::TweenContoller {
 public:
  ModeScreen(std::string emoji, std::string title, std::string rule);

  ModeButton& AddMode(std::string_view name, Action action);
  /// Spins the buttons away, takes no more taps, and runs `then` when the screen has gone.
  void PlayButtonTween(Action then);

 protected:
  void OnEnable() override;

 private:
  Node* list_ = nullptr;
};

}  // namespace nook::arcade
