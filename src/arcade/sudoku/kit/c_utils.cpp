/*
 * Switches scenes and keeps time gates in the store, each under its action's name with "_time"
 * added. SetActionTime writes the current time there as text and IsActionAvailable compares it
 * with the clock, so a gate outlives a restart. Asking about an open gate does not start its
 * period again.
 */
#include "arcade/sudoku/kit/c_utils.h"

#include <charconv>

#include "arcade/sudoku/kit/screen_fader.h"
#include "engine/services/calendar.h"
#include "engine/services/store.h"

namespace nook::arcade::sudoku {
namespace {

constexpr int kEpochYear = 1970;
constexpr int kRewardedVideoPeriod = 120;

Store& Settings() { return Engine::Current().store(); }

std::string KeyOf(std::string_view action) { return fmt::format("{}_time", action); }

void OfferVideo(ToastSuduKo& toast) {
  if (!CUtils::IsActionAvailable("rewarded_video", kRewardedVideoPeriod)) return;
  toast.ShowMessage("Ad is not available now, please wait..");
}

}  // namespace

void CUtils::LoadScene(const std::string& scene, bool use_screen_fader) {
  if (use_screen_fader) {
    ScreenFader::Instance().GotoScene(scene);
  } else {
    Engine::Current().scenes().Load(scene);
  }
}

void CUtils::ReloadScene(bool use_screen_fader) {
  LoadScene(Engine::Current().scenes().name(), use_screen_fader);
}

double CUtils::GetCurrentTime() {
  return static_cast<double>(Engine::Current().calendar().Now().SecondsSince({kEpochYear, 1, 1}));
}

double CUtils::GetActionTime(std::string_view action) {
  const std::string text = Settings().GetString(KeyOf(action));
  double time = 0;
  // On missing or unreadable text from_chars leaves time untouched, so the result is 0, which
  // stands for never.
  std::from_chars(text.data(), text.data() + text.size(), time);
  return time;
}

double CUtils::GetActionDeltaTime(std::string_view action) {
  const double time = GetActionTime(action);
  // Without the check, an action that never happened would give all the seconds since 1970.
  return time == 0 ? 0 : GetCurrentTime() - time;
}

void CUtils::SetActionTime(std::string_view action) {
  Settings().SetString(KeyOf(action), fmt::format("{}", GetCurrentTime()));
}

bool CUtils::IsActionAvailable(std::string_view action, int period, bool available_first_time) {
  // With a period of 120 and an action at 1000, the gate is shut at 1119 and open from 1120.
  if (Settings().Has(KeyOf(action))) return GetCurrentTime() - GetActionTime(action) >= period;
  if (!available_first_time) SetActionTime(action);
  return available_first_time;
}

RewardedVideoButton::RewardedVideoButton(ToastSuduKo& toast)
    : Button(
          "Watch video", [&toast] { OfferVideo(toast); }, ui::kHint, "smart_display") {}

}  // namespace nook::arcade::sudoku
