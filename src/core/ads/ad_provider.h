#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace nook {

enum class AdFormat {
  kBanner,
  kBigBanner,
  kInterstitial,
  kRewarded,
  kAppOpen,
  kRewardedInterstitial
};

enum class AdEvent {
  kLoaded,
  kFailedToLoad,
  kOpened,
  kEarnedReward,
  kClosed,
  kFailedToShow,
  kImpression,
  kPaid
};

/// A source of advertisements, holding at most one of each format. It reports on the main thread.
class AdProvider : public Node {
 public:
  /// Replaces the ad of that format, and later reports kLoaded or kFailedToLoad. A banner is
  /// visible once it has loaded, unless it was hidden.
  virtual void Load(AdFormat format, const std::string& unit_id) = 0;
  virtual bool IsLoaded(AdFormat format) const = 0;
  /// A full-screen ad is used up by this, and ends with kClosed or kFailedToShow.
  virtual void Show(AdFormat format) = 0;
  /// These two are for banners.
  virtual void Hide(AdFormat format) = 0;
  virtual void Unload(AdFormat format) = 0;

  /// With the provider's own words on it, such as the reason for a failure. For kPaid they are
  /// the currency code, a blank and the value.
  Signal<AdFormat, AdEvent, const std::string&> reported;
};

}  // namespace nook
