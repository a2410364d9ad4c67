/*
 * Checks that the controller turns collection on only after a good dependency check, yet passes
 * events to its provider in either case. NotingProvider writes each call into one string, so the
 * comparison covers the order too.
 */
#include "core/services/analytics_controller.h"

#include <gtest/gtest.h>

#include <utility>

#include "playtest/driver.h"

namespace nook {
namespace {

/// Answers the check with a given status, and notes every other call.
class NotingProvider : public AnalyticsProvider {
 public:
  NotingProvider(Status status, std::string& calls) : status_(std::move(status)), calls_(calls) {}

  void CheckDependencies(std::function<void(const Status&)> checked) override { checked(status_); }
  void SetCollectionEnabled(bool enabled) override { calls_ += enabled ? "on " : "off "; }
  void SetSessionTimeout(std::chrono::minutes timeout) override {
    calls_ += std::to_string(timeout.count()) + " ";
  }
  void LogEvent(const std::string& name) override { calls_ += name; }

 private:
  Status status_;
  // A reference, because the controller owns the provider and the test still needs to read the
  // notes. The string must outlive the controller.
  std::string& calls_;
};

TEST(Analytics, CollectsOnlyWhenAvailableButAlwaysHandsEventsOn) {
  playtest::Driver driver;
  driver.engine();
  // An empty status means success here; a failed check leaves only the event.
  for (const auto& [status, expected] : {std::pair{"", "on 30 TRIVIA"}, {"outdated", "TRIVIA"}}) {
    std::string calls;
    AnalyticsController analytics(std::make_unique<NotingProvider>(status, calls));
    analytics.Start();
    analytics.LogEvent("TRIVIA");
    EXPECT_EQ(calls, expected);
  }
  EXPECT_TRUE(driver.log().Contains("outdated"));
}

}  // namespace
}  // namespace nook
