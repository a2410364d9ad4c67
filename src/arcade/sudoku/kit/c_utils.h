#pragma once

#include <string>
#include <string_view>

#include "arcade/sudoku/kit/toast.h"
#include "ui/buttons.h"

namespace nook::arcade::sudoku {

/// Scene changes, and named time gates: each remembers, between runs, when its action last
/// happened.
struct CUtils {
  static void LoadScene(const std::string& scene, bool use_screen_fader = false);
  static void ReloadScene(bool use_screen_fader = false);

  /// Seconds since the start of 1970 on the local clock.
  static double GetCurrentTime();
  /// 0 when the action never happened.
  static double GetActionTime(std::string_view action);
  static double GetActionDeltaTime(std::string_view action);
  static void SetActionTime(std::string_view action);

  /// Whether `period` seconds have passed since the action. A gate that was never used is open if
  /// `available_first_time`, and otherwise starts its period now.
  static bool IsActionAvailable(std::string_view action, int period,
                                bool available_first_time = true);
};

/// A video button that has no video to play, and says so.
class RewardedVideoButton : public ui::Button {
 public:
  explicit RewardedVideoButton(ToastSuduKo& toast);
};

}  // namespace nook::arcade::sudoku
