#pragma once

#include <span>

#include "core/economy/reward.h"
#include "engine/scene/node.h"
#include "engine/services/calendar.h"

namespace nook {

struct HttpResponse;

/// One day of the calendar.
struct DailyReward {
  Reward reward;
  const char* rewardName;  ///< A translation key.
};

/// The calendar of daily rewards, the player's place in it, and the time that it goes by: that of
/// the time service, or the device's in a build that has none.
class RewardsDatabase {
 public:
  static std::span<const DailyReward> rewards();

  /// Fetches the time. `fetched` runs only if that succeeds, and while `host` lives.
  void Init(Node& host, Action fetched);

  bool IsRewardReady() const;
  void UpdateRewardTime() const;
  /// The first reading starts the first day's wait.
  DateTime LastRewardCollectTime() const;

  /// The calendar day to come, from 0.
  static int NextReward();
  /// A day past the last is stored as the first.
  static void SetNextReward(int day);

 private:
  bool ReadReply(const HttpResponse& reply);

  DateTime current_time_;
};

}  // namespace nook
