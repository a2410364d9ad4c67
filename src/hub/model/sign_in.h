#pragma once

#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/services/calendar.h"

namespace nook::hub {

struct HubState;

/// The numbers are stored.
enum class DayState { kNotReached = 0, kClaimable = 1, kClaimed = 2 };

/// The chain of seven sign-in days. Coming back the next day makes the next one claimable; an
/// unclaimed day holds the chain, and a missed day starts it again.
class LoginData {
 public:
  static constexpr int kDays = 7;

  explicit LoginData(HubState& hub) : hub_(hub) {}

  /// Takes today's step, except on the install day.
  void Initialize();
  void RunSerialDay();

  /// Days count from 1.
  DayState StateOf(int day) const { return DayState{GetSignInData()[day - 1]}; }
  std::optional<int> FirstClaimableDay() const;
  /// Pays a day's award; false unless it was claimable.
  bool Claim(int day);
  /// The day that the chain has come to; 0 before the first.
  int GetSerialLoginCount() const;

  /// A day became claimable or was claimed.
  Signal<> changed;

 private:
  /// How today stands to the last step of the chain: the same day, the next one, or neither.
  int GetSerialStatus() const;
  std::vector<int> GetSignInData() const;
  void SetSignInData(int day, DayState state);
  void StepTo(int day);

  HubState& hub_;
};

/// Notices a new day while the hub runs, and then starts the daily things again.
class GlobalTimer {
 public:
  explicit GlobalTimer(HubState& hub) : hub_(hub) {}

  void Initialize();
  /// Says whether the day has changed.
  bool Update();

  /// The tasks have been reset.
  Signal<> RefreshHandle;

 private:
  HubState& hub_;
  DateTime last_rollover_;
};

}  // namespace nook::hub
