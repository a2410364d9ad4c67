#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace nook {

/// What the program asks of an analytics service.
class AnalyticsProvider {
 public:
  /// Empty when the service is available, else why it is not.
  using Status = std::string;

  virtual ~AnalyticsProvider() = default;
  virtual void CheckDependencies(std::function<void(const Status&)> checked) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
  virtual void LogEvent(const std::string& name) = 0;
};

/// Starts the analytics service and hands it events. The provider that ships only writes to the
/// log: nothing leaves the device.
class AnalyticsController : public Singleton<AnalyticsController> {
 public:
  AnalyticsController();
  explicit AnalyticsController(std::unique_ptr<AnalyticsProvider> provider)
      : provider_(std::move(provider)) {}

  void Start();
  void LogEvent(const std::string& name) { provider_->LogEvent(name); }

 private:
  void InitializeAnalytics();

  std::unique_ptr<AnalyticsProvider> provider_;
};

}  // namespace nook
