#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/lists.h"
#include "ui/buttons.h"

namespace nook {

/// How the text options of a game lie, come and go.
struct OptionStyle {
  enum class Motion { kFade, kScale };

  int columns = 1;
  /// Room is kept for so many options, so that the screen holds still between questions.
  int room_for = 4;
  float height = ui::kButtonHeight;
  Motion motion = Motion::kFade;
  /// Seconds from one option's start to the next one's.
  float interval = 0.15f;
  /// How long each takes, where they scale.
  float grow_seconds = 0.2f;
  float shrink_seconds = 0.2f;
  bool sounds = true;
  /// A wrong answer also marks the right option.
  bool reveals_right = true;
  float font_size = ui::kButtonText.size;

  /// This style with room for the most `options` that any of the questions has.
  template <class Question>
  OptionStyle WithRoomFor(const std::vector<Question>& questions,
                          std::vector<std::string> Question::*options) const {
    OptionStyle style = *this;
    for (const Question& question : questions) {
      style.room_for = std::max(style.room_for, Count(question.*options));
    }
    return style;
  }
};

/// The text options of a question, which come and go one after another. They are named "Option0",
/// "Option1" and so on.
class OptionRow : public Node {
 public:
  explicit OptionRow(OptionStyle style, std::function<void(int index)> on_choice = {});

  /// Replaces the options by new ones, as yet unseen.
  void SetOptions(const std::vector<std::string>& texts, int correct_choice);
  /// For a question that takes several answers from the same options.
  void SetCorrectChoice(int correct_choice) { correct_choice_ = correct_choice; }
  void Reveal();
  /// Takes them away, the last first.
  void Dismiss();
  /// Takes them away, the first first. The next options need not wait until they have gone.
  void DismissInOrder();
  /// Dismisses them, and ends when the next question may come.
  Step Clear();
  /// The interval for each option, and one more: how long games wait on Reveal() and Dismiss().
  float StaggerSeconds() const;

  /// Marks the chosen option, and tells whether it was the right one.
  bool Judge(int index);
  /// Marks the right option, and ends when the hint may be repeated.
  Step ShowHint();

  ui::OptionButton& option(int index) const { return *options_.at(index); }
  std::vector<Node*> options() const { return {options_.begin(), options_.end()}; }
  /// Null while there are no options.
  ui::OptionButton* right_option() const;

 private:
  void SendOff(Node& option, float delay) const;

  OptionStyle style_;
  std::function<void(int)> on_choice_;
  Node* grid_ = nullptr;
  std::vector<ui::OptionButton*> options_;
  int correct_choice_ = 0;
};

}  // namespace nook
