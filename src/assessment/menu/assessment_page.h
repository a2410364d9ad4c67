#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace nook {
class ScrollView;
namespace ui {
class Dialog;
}
}  // namespace nook

namespace nook::assessment {

class CategoryPanel;

/// The page of the main menu from which the tests are started: a panel for each category.
class AssessmentPage : public Node {
 public:
  /// `show_loading_screen` loads the scene whose name the page has stored.
  AssessmentPage(Action go_back, Action show_loading_screen);

  /// Offers the break between two memory tests.
  void ShowInstructionPanel(std::string msg);

 private:
  void OnEnable() override;
  void AddPanels();
  void ScrollToNextTest();
  void LoadMiniGame();

  Action show_loading_screen_;
  ScrollView* list_ = nullptr;
  std::vector<CategoryPanel*> panels_;
  ui::Dialog* break_dialog_ = nullptr;
};

}  // namespace nook::assessment
