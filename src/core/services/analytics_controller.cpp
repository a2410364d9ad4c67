/*
 * Starts analytics in two steps: the provider reports whether it is available, and only then is
 * collection switched on and the session timeout set. Events go straight to the provider and do
 * not wait for that.
 */
#include "core/services/analytics_controller.h"

namespace nook {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

class LoggingProvider : public AnalyticsProvider {
 public:
  // Answers at once, before returning, with the empty status that means available.
  void CheckDependencies(std::function<void(const Status&)> checked) override { checked({}); }
  void SetCollectionEnabled(bool enabled) override {
    Log::Debug("Analytics collection: {}", enabled);
  }
  void SetSessionTimeout(std::chrono::minutes timeout) override {
    Log::Debug("Analytics sessions end after {} minutes", timeout.count());
  }
  void LogEvent(const std::string& name) override { Log::Info("Analytics event: {}", name); }
};

}  // namespace

AnalyticsController::AnalyticsController() : provider_(std::make_unique<LoggingProvider>()) {}

void AnalyticsController::Start() {
  // The callback holds a bare this, so the controller has to outlive a provider that answers
  // later.
  provider_->CheckDependencies([this](const AnalyticsProvider::Status& status) {
    if (status.empty()) {
      InitializeAnalytics();
    } else {
      Log::Error("Analytics is not available: {}", status);
    }
  });
}

void AnalyticsController::InitializeAnalytics() {
  Log::Info("Enabling data collection.");
  provider_->SetCollectionEnabled(true);
  Log::Info("Set user properties.");
  provider_->SetSessionTimeout(kSessionTimeout);
}

}  // namespace nook
