/*
 * Decides whether a daily gift is due and keeps the player's place in the calendar. The place and
 * the time of the last collection are in the engine's store, while current_time_ is a reading made
 * by Init. That reading does not run on: readiness is judged by it and collections are stamped
 * with it, so a gift that is not due stays so until Init reads the time again.
 */
#include "core/rewards/rewards_database.h"

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/services/http.h"
#include "engine/services/store.h"

namespace nook {
namespace {

constexpr char kTimePath[] = "/api/TimeZone/zone?timeZone=UCT";
constexpr char kCollectTimeKey[] = "LastRewardCollectTime";
constexpr char kNextRewardKey[] = "NextReward";

constexpr DailyReward kCalendar[] = {
    {{RewardType::HINT, 10}, "HINTS"},     {{RewardType::EXTRA_SPIN, 1}, "Spin"},
    {{RewardType::HEART, 5}, "HEARTS"},    {{RewardType::HINT, 25}, "HINTS"},
    {{RewardType::EXTRA_SPIN, 1}, "Spin"}, {{RewardType::HEART, 10}, "HEARTS"},
    {{RewardType::HINT, 50}, "HINTS"},
};

/// The time service's reply.
struct UTCTime {
  static UTCTime FromJson(const Json& json) { return {json.Get<std::string>("currentLocalTime")}; }

  std::string currentLocalTime;
};

Store& Stored() { return Engine::Current().store(); }

}  // namespace

std::span<const DailyReward> RewardsDatabase::rewards() { return kCalendar; }

void RewardsDatabase::Init(Node& host, Action fetched) {
  Engine& engine = host.engine();
  std::string service = engine.ConfigText("timeServiceUrl");
  if (service.empty()) {
    current_time_ = engine.calendar().UtcNow();
    Call(fetched);
    return;
  }
  // kTimePath brings its own slash.
  if (service.ends_with('/')) service.pop_back();
  // The callback holds a bare `this`, so the database must live as long as `host`.
  // DailyRewardsManager passes itself and owns the database.
  host.Keep(engine.http().Get(service + kTimePath, [this, fetched](const HttpResponse& reply) {
    if (ReadReply(reply)) Call(fetched);
  }));
}

bool RewardsDatabase::ReadReply(const HttpResponse& reply) {
  try {
    Require(reply.ok(), "{}", reply.error);
    const auto time = DateTime::Parse(Json::Parse(reply.body).As<UTCTime>().currentLocalTime);
    Require(time.has_value(), "the reply holds no time");
    // Assigned after the checks, so a bad reply leaves the former time in place.
    current_time_ = *time;
    Log::Info("GetCurrentTime : CurrentTime{}", time->ToString());
    return true;
  } catch (const DataError& error) {
    Log::Warning("Error in GetCurrentTime {}", error.what());
    return false;
  }
}

bool RewardsDatabase::IsRewardReady() const {
  // Exactly 86400 seconds are not enough yet; 86401 are.
  return current_time_.SecondsSince(LastRewardCollectTime()) > DateTime::kSecondsPerDay;
}

void RewardsDatabase::UpdateRewardTime() const {
  Stored().SetString(kCollectTimeKey, current_time_.ToString());
}

DateTime RewardsDatabase::LastRewardCollectTime() const {
  const std::string text = Stored().GetString(kCollectTimeKey);
  if (const std::optional<DateTime> time = DateTime::Parse(text)) return *time;
  if (!text.empty()) Log::Warning("\"{}\" is no time; the daily reward starts afresh", text);
  // Replaces a missing or unreadable time, so that the wait counts from now and the warning does
  // not come back at the next reading.
  UpdateRewardTime();
  return current_time_;
}

int RewardsDatabase::NextReward() {
  const int day = Stored().GetInt(kNextRewardKey);
  if (IsIndex(kCalendar, day)) return day;
  Log::Warning("The reward calendar has no day {}; using the first", day);
  SetNextReward(0);
  return 0;
}

void RewardsDatabase::SetNextReward(int day) {
  // After the last day, 6, Collect passes 7, which is stored as 0, and the calendar begins again.
  Stored().SetInt(kNextRewardKey, IsIndex(kCalendar, day) ? day : 0);
}

}  // namespace nook
