#pragma once

#include <string>
#include <string_view>

#include "assessment/chain.h"
#include "assessment/frame/score_panel.h"
#include "ui/look.h"
#include "ui/page.h"

namespace nook {
class CountDownController;
}

namespace nook::assessment {

/// A question on its card.
inline constexpr TextStyle kQuestionStyle = ui::OnPaper(ui::kQuestion).WithSize(84);

/// What the seven tests share: titles, the way home, instructions with their countdown, the help
/// line, the result panel and the completion flag.
///
/// A test reads its data and builds its widgets in its constructor, where a DataError leads back to
/// the menu. Its whole run is the one step StartTest(), which ends in Complete() or Fail().
class TestFrame : public Node {
 public:
  bool is_over() const { return result_panel_.active(); }

 protected:
  /// What follows the OK of an instruction.
  enum class Start { kAtOnce, kAfterCountDown };

  TestFrame(const Category& category, std::string_view module);

  virtual Step StartTest() = 0;

  /// A column for the test's own widgets. It is hidden while an instruction shows.
  Node& play_area() const { return play_area_; }

  /// Shows an instruction, and ends when the player has passed it. `picture` takes the place of the
  /// test's badge.
  Step Instruct(std::string message, Start start, ScreenFactory picture = {});
  void SetHelpText(std::string text) { help_text_.SetText(std::move(text)); }
  void ShowHelpPanel(bool isShow);

  /// Stores the completion flag. A test calls it as soon as its run can only end complete, at the
  /// answer that decides it, so that leaving in the pause before the result panel loses nothing.
  void StoreCompletion();
  /// Ends the run, stores the flag and gives the panel for the test to fill.
  ScorePanel& Complete();
  /// Ends the run with neither score nor flag.
  void Fail(std::string reason);
  /// After either of those: flashes the verdict.
  void PulseVerdict();
  /// After Complete(): the way on is a break in the runner scene, in place of the ways home.
  void OfferBreak();

 private:
  void OnStart() final;
  void AddTitles();
  void BuildInstruction(std::string message, Start start, const ScreenFactory& picture);
  void OnOkButtonClicked();
  void GameOver();
  void AddVerdict(std::string name, std::string emoji, std::string text);
  void AddResultButtons();

  const Category& category_;
  const Test& test_;
  ui::Page& page_;
  ui::TopBar& top_bar_;
  Node& body_;
  Node& stage_;
  Label& help_text_;
  Node& play_area_;
  Node& instruction_panel_;
  Node& result_panel_;
  CountDownController& count_down_;
  Label* verdict_ = nullptr;
  Node* result_buttons_ = nullptr;
  bool instruction_passed_ = false;
};

}  // namespace nook::assessment
