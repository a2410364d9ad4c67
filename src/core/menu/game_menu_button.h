#pragma once

#include "ui/buttons.h"

namespace nook {

/// One game of the list: its picture, title and progress. It bears the game's stored name.
class GameMenuButton : public ui::Pressable {
 public:
  GameMenuButton(int game_number, Action on_select);

  /// The picture pops up, `delay` seconds from now.
  void ReplayIconAnimation(float delay);

 private:
  Node* icon_ = nullptr;
};

/// The continue card, for the game chosen last.
class LastSelectedGameController : public ui::Pressable {
 public:
  LastSelectedGameController(int game_number, Action on_select);
};

/// The way to the brain assessment.
class AssessmentButton : public ui::Pressable {
 public:
  static constexpr char kEmoji[] = "🧠";

  explicit AssessmentButton(Action on_select);
};

/// Ends a list that still lacks some of the catalogue's games.
class ComingSoonButton : public Box {
 public:
  ComingSoonButton();
};

}  // namespace nook
