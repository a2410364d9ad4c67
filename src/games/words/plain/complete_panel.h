#pragma once

#include <string>

#include "ui/page.h"

namespace nook::words {

/// The end of a plain puzzle's level: a cheer, how far the player has come, and where to go next.
class CompletePanel : public ui::Page {
 public:
  struct Summary {
    std::string game;
    std::string picture;
    /// From 1.
    int level = 0;
    int level_count = 0;
  };
  struct Buttons {
    Action main_menu;
    Action restart;
    /// Empty after the last level.
    Action next{};
  };

  CompletePanel(const Summary& summary, const Buttons& buttons);

 private:
  void OnStart() override;
  void AddSummary(const Summary& summary);
  void AddButtons(const Buttons& buttons);

  Node* complete_ = nullptr;
  Label* heading_ = nullptr;
};

}  // namespace nook::words
