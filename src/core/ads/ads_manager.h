#pragma once

#include <functional>
#include <string>

#include "core/ads/ad_provider.h"
#include "engine/engine.h"

namespace nook {

enum class VideoRewardType { HINTS, LIVES, SPINS, GAME_WIN, GAME_CONTINUE };

/// What a video of that type pays when it is watched to the end.
int VideoRewardAmount(VideoRewardType type);

/// The one service through which advertisements are shown. A request's action runs exactly once,
/// unless its `owner` is gone by then or a later request of the same kind has replaced it.
class AdsManager : public Node, public Singleton<AdsManager> {
 public:
  using RewardAction = std::function<void(int amount)>;

  /// Starts with the local provider.
  AdsManager();
  /// Starts again with a `Provider(args...)`, and loads every format.
  template <class Provider, class... Args>
  Provider& Init(Args&&... args) {
    DestroyChildren();
    auto& provider = Add<Provider>({.width = kFill, .height = kFill}, std::forward<Args>(args)...);
    Start(provider);
    return provider;
  }

  /// `done` runs when the interstitial has closed, or at once when none is ready.
  void ShowFullScreenAds(Node& owner, Action done);
  /// `answer` receives the type's amount if the reward was earned, else 0. Nothing is granted here.
  /// While another request's video is showing, the answer is 0 at once.
  void ShowRewardBasedVideo(Node& owner, RewardAction answer, VideoRewardType type);

  void DisplayBannerAds();
  void HideBannner() { provider_->Hide(AdFormat::kBanner); }
  void DestorySmartBanner() { provider_->Unload(AdFormat::kBanner); }
  /// The large banner at the top, for pause menus.
  void DisplayBigBannerAds();
  void HideBigBanner() { provider_->Hide(AdFormat::kBigBanner); }
  void DestoryBigBanners() { provider_->Unload(AdFormat::kBigBanner); }
  void RequestBanners() { Request(AdFormat::kBigBanner); }

  void LoadRewardedFullScreenAds() { Request(AdFormat::kRewardedInterstitial); }
  void ShowRewardedInterstitialAd();

 private:
  void Start(AdProvider& provider);
  void Request(AdFormat format);
  void OnReport(AdFormat format, AdEvent event, const std::string& detail);

  void ShowIntertitial();
  void OnInterstitial(AdEvent event, const std::string& detail);
  void FinishInterstitial();

  void ShowVideo();
  void OnVideo(AdEvent event, const std::string& detail);
  void OnVideoClosed();
  void AnswerVideo(int amount);

  void ShowAppOpenAds();
  void OnAppOpenAd(AdEvent event, const std::string& detail);

  AdProvider* provider_ = nullptr;
  Action fullscreen_ads_event_;
  RewardAction reward_event_;
  VideoRewardType video_reward_type_ = VideoRewardType::HINTS;
  bool is_showing_video_ = false;
  bool is_reward_earned_ = false;
  bool is_app_first_open_ = true;
};

}  // namespace nook
