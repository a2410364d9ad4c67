#pragma once

#include <string_view>

namespace nook::words_timed {

/// Where one timed word game departs from the others. Times are in seconds.
struct FrameRules {
  enum class Start { kAfterCountdown, kOnOk };
  enum class Submit { kNone, kWhenAllowed, kAlways };

  Start start = Start::kAfterCountdown;
  /// The timer and the buttons come with the first question rather than just before it.
  bool controls_with_question = false;
  Submit submit = Submit::kNone;

  /// How long a judged question stays up.
  float verdict_delay = 0;
  /// Its pieces then shrink away this far apart; at 0 they vanish at once.
  float clear_interval = 0;
  /// From there to the next question or the end of the level.
  float right_delay = 1.5f;
  float wrong_delay = 1.5f;
  /// A loss shows its panel without waiting for the play area to fade.
  bool abrupt_loss = false;

  /// Next also stores the coming level under the module's name.
  bool stores_module_progress = false;
  /// Said when the hint button has nothing to show.
  std::string_view hint_advice = "Tap another gap to get its hint.";
};

}  // namespace nook::words_timed
