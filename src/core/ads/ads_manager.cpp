/*
 * Stands between the code that wants an ad and the one provider that holds them. Requests go down
 * through Load and Show, and reports come back through OnReport, which passes them by format to an
 * event handler. One interstitial action and one reward action can wait at a time; each is taken
 * out of its member before it runs, so a second report cannot run it again. Showing uses an ad up,
 * so a closed interstitial or rewarded video is followed by a request for the next one.
 */
#include "core/ads/ads_manager.h"

#include <utility>

#include "core/ads/local_ad_provider.h"
#include "core/settings/volumes.h"

namespace nook {
namespace {

constexpr int kHintsPerVideo = 25;
constexpr int kLivesPerVideo = 5;
/// A provider may report the reward just after the close.
constexpr float kLateRewardSeconds = 0.1f;

// The result is the key of the configuration text that holds the unit identifier, and it also
// names the format in the debug log.
const char* UnitSettingOf(AdFormat format) {
  switch (format) {
    case AdFormat::kBanner:
      return "BANNER_ID";
    case AdFormat::kBigBanner:
      return "BIG_BANNER_ID";
    case AdFormat::kInterstitial:
      return "FULLSCREEN_ID";
    case AdFormat::kRewarded:
      return "REWARDED_ADS_ID";
    case AdFormat::kAppOpen:
      return "OPEN_ADS_ID";
    case AdFormat::kRewardedInterstitial:
      return "REWARDED_FULL_SCREEN_AD_ID";
  }
  // The switch has no default case, so that a compiler can warn when a new format has no key here.
  return "";
}

// Splits at the first blank: "USD 0.01" gives "USD" and "0.01". Without a blank, find returns
// npos, and npos + 1 wraps round to 0, so both parts are the whole text and substr does not throw.
void LogPayment(std::string_view currency_and_value) {
  const size_t blank = currency_and_value.find(' ');
  Log::Info("{0} (currency: {1}, value: {2}", "AppOpenAd received a paid event.",
            currency_and_value.substr(0, blank), currency_and_value.substr(blank + 1));
}

// Whether the owner still exists is tested when the action is due, not when it is stored. The
// wrapper is a non-empty function even around an empty action, so the stored members tell whether
// a request is waiting.
template <class... Args>
std::function<void(Args...)> WhileAlive(Node& owner, std::function<void(Args...)> action) {
  return [owner = Handle<Node>(&owner), action = std::move(action)](Args... args) {
    if (owner) Call(action, args...);
  };
}

}  // namespace

int VideoRewardAmount(VideoRewardType type) {
  if (type == VideoRewardType::HINTS) return kHintsPerVideo;
  if (type == VideoRewardType::LIVES) return kLivesPerVideo;
  // SPINS, GAME_WIN and GAME_CONTINUE come here.
  return 1;
}

AdsManager::AdsManager() {
  SetName("AdsManager");
  SetSize(kFill, kFill);
  // With a provider in place from the start, the other methods can use provider_ without a null
  // test.
  Init<LocalAdProvider>();
}

void AdsManager::Start(AdProvider& provider) {
  provider_ = &provider;
  provider.Listen(provider.reported, std::bind_front(&AdsManager::OnReport, this));
  // A video that the previous provider was showing may never report its end. Left set, the flag
  // would keep new reward requests waiting for it.
  is_showing_video_ = false;
  // Listening comes before these loads, so no report of theirs is missed. kRewardedInterstitial is
  // not in the list; LoadRewardedFullScreenAds() asks for it.
  for (const AdFormat format : {AdFormat::kInterstitial, AdFormat::kBanner, AdFormat::kBigBanner,
                                AdFormat::kRewarded, AdFormat::kAppOpen}) {
    Request(format);
  }
}

void AdsManager::Request(AdFormat format) {
  provider_->Load(format, engine().ConfigText(UnitSettingOf(format)));
}

void AdsManager::OnReport(AdFormat format, AdEvent event, const std::string& detail) {
  Log::Debug("ad {}: event {} {}", UnitSettingOf(format), static_cast<int>(event), detail);
  if (format == AdFormat::kInterstitial) OnInterstitial(event, detail);
  if (format == AdFormat::kRewarded) OnVideo(event, detail);
  if (format == AdFormat::kAppOpen) OnAppOpenAd(event, detail);
  // A loaded banner is visible unless hidden, so the big one is hidden on arrival and waits for
  // DisplayBigBannerAds().
  if (format == AdFormat::kBigBanner && event == AdEvent::kLoaded) HideBigBanner();
}

// --- Banners ---

void AdsManager::DisplayBannerAds() {
  Log::Info(" Bannners ads Display");
  provider_->Show(AdFormat::kBanner);
}

void AdsManager::DisplayBigBannerAds() {
  Log::Info("Big Bannners ads Display");
  provider_->Show(AdFormat::kBigBanner);
}

// --- Interstitials ---

void AdsManager::ShowFullScreenAds(Node& owner, Action done) {
  // Stored before the show, because FinishInterstitial() may already take it within the next call.
  fullscreen_ads_event_ = WhileAlive(owner, std::move(done));
  ShowIntertitial();
}

void AdsManager::ShowIntertitial() {
  if (provider_->IsLoaded(AdFormat::kInterstitial)) {
    provider_->Show(AdFormat::kInterstitial);
    return;
  }
  // The caller is not made to wait for a load. Its action is cleared first, so that the kLoaded of
  // the new request does not show an ad that nobody asked for.
  FinishInterstitial();
  Request(AdFormat::kInterstitial);
}

void AdsManager::OnInterstitial(AdEvent event, const std::string& detail) {
  switch (event) {
    case AdEvent::kLoaded:
      // With no action waiting, the ad is kept for the next ShowFullScreenAds().
      if (fullscreen_ads_event_) ShowIntertitial();
      break;
    // Neither failure asks for a new ad; the next ShowIntertitial() that finds none loaded does.
    case AdEvent::kFailedToLoad:
      FinishInterstitial();
      break;
    case AdEvent::kClosed:
      FinishInterstitial();
      Request(AdFormat::kInterstitial);
      Log::Info("HandleInterstitialClosed event received");
      break;
    case AdEvent::kFailedToShow:
      Log::Info(" Interstitial_OnAdFailedToShow ------+++++ {}", detail);
      FinishInterstitial();
      break;
    default:
      break;
  }
}

// The member is emptied before the action runs, so an action that asks for another interstitial
// does not have its own request wiped afterwards.
void AdsManager::FinishInterstitial() { Call(std::exchange(fullscreen_ads_event_, nullptr)); }

void AdsManager::ShowRewardedInterstitialAd() {
  if (provider_->IsLoaded(AdFormat::kRewardedInterstitial)) {
    provider_->Show(AdFormat::kRewardedInterstitial);
  }
}

// --- Rewarded videos ---

void AdsManager::ShowRewardBasedVideo(Node& owner, RewardAction answer, VideoRewardType type) {
  // Replacing a request whose video has been shown would leave its caller waiting for ever.
  if (is_showing_video_ && reward_event_) return Call(answer, 0);
  reward_event_ = WhileAlive(owner, std::move(answer));
  // Kept here because the provider's reward report does not carry the type.
  video_reward_type_ = type;
  // The last video has paid and is closing; the one loaded after it is for this request.
  if (is_showing_video_) return;
  if (provider_->IsLoaded(AdFormat::kRewarded)) {
    ShowVideo();
  } else {
    // Unlike an interstitial, the caller waits here: kLoaded shows the video, and kFailedToLoad
    // answers 0.
    Request(AdFormat::kRewarded);
  }
}

void AdsManager::ShowVideo() {
  // Set before Show(), which may report from within: a kFailedToShow has to find the flag set in
  // order to clear it.
  is_showing_video_ = true;
  Volumes::Mute();
  provider_->Show(AdFormat::kRewarded);
}

void AdsManager::OnVideo(AdEvent event, const std::string& detail) {
  switch (event) {
    case AdEvent::kLoaded:
      if (reward_event_ && !is_showing_video_) ShowVideo();
      break;
    case AdEvent::kFailedToLoad:
      Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}", detail);
      AnswerVideo(0);
      break;
    case AdEvent::kEarnedReward:
      Log::Info("HandleUserEarnedReward event received for {}", detail);
      // Tells OnVideoClosed() that this video has been answered, so that it does not send a 0 to a
      // newer request.
      is_reward_earned_ = true;
      // The caller's reward sound should be heard.
      Volumes::ApplyStored();
      // For HINTS this answers 25. The callback may ask for another video straight away; that
      // request is stored, and is shown by the load that follows the close.
      AnswerVideo(VideoRewardAmount(video_reward_type_));
      break;
    case AdEvent::kClosed:
      // If the close comes first and the reward 0.05 seconds later, the reward still pays, and
      // OnVideoClosed() at 0.1 seconds finds it earned.
      AfterReal(kLateRewardSeconds, [this] { OnVideoClosed(); });
      break;
    case AdEvent::kFailedToShow:
      is_showing_video_ = false;
      Volumes::ApplyStored();
      AnswerVideo(0);
      break;
    default:
      break;
  }
}

void AdsManager::OnVideoClosed() {
  // Cleared before the new request, since kLoaded starts a waiting request's video only when none
  // is showing.
  is_showing_video_ = false;
  Volumes::ApplyStored();
  // After a reward, a request that waits is a new one, and the next video is for it.
  if (!std::exchange(is_reward_earned_, false)) {
    Log::Info(" ---------  Reward added earned--------");
    AnswerVideo(0);
  }
  Request(AdFormat::kRewarded);
}

void AdsManager::AnswerVideo(int amount) { Call(std::exchange(reward_event_, nullptr), amount); }

// --- The app-open ad ---

void AdsManager::ShowAppOpenAds() {
  // DisplayBannerAds() brings it back when the ad closes or fails to show.
  HideBannner();
  provider_->Show(AdFormat::kAppOpen);
}

void AdsManager::OnAppOpenAd(AdEvent event, const std::string& detail) {
  switch (event) {
    case AdEvent::kLoaded:
      // The first load is shown unasked, once in the life of this manager. The flag is not set
      // again by a later Init().
      if (std::exchange(is_app_first_open_, false)) ShowAppOpenAds();
      break;
    case AdEvent::kFailedToLoad:
      Log::Info(" Error in loading open App ads");
      DisplayBannerAds();
      break;
    case AdEvent::kOpened:
      Log::Info("AppOpenAd presented.");
      break;
    case AdEvent::kClosed:
      Log::Info("AppOpenAd dismissed.");
      DisplayBannerAds();
      break;
    case AdEvent::kFailedToShow:
      Log::Info("AppOpenAd present failed, error: {}", detail);
      DisplayBannerAds();
      break;
    case AdEvent::kImpression:
      AfterReal(0, [] { Log::Info("AppOpenAd recorded an impression."); });
      break;
    case AdEvent::kPaid:
      LogPayment(detail);
      break;
    default:
      break;
  }
}

}  // namespace nook
