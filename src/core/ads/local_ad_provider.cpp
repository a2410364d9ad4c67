/*
 * Plays the part of an ad network with two sets, one of loaded formats and one of hidden formats.
 * Load, Unload, Hide and the banner branch of Show change these sets, and UpdateBanners() derives
 * from them which boxes are visible and how much room the scene gives up. A full-screen ad leaves
 * the loaded set as it is shown, and the callback of its card later reports the close.
 */
#include "core/ads/local_ad_provider.h"

#include "core/ads/tip_card.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kBannerHeight = 150;
constexpr float kBigBannerHeight = 320;
constexpr char kHouseTitle[] = "Mindnook";
constexpr char kHouseLine[] = "A little puzzling every day.";

Node& AddBanner(Node& parent, std::string name, float height, Align edge) {
  auto& banner =
      parent.Add<Box>({.name = std::move(name), .width = kFill, .height = height, .align = edge},
                      ui::kMist, 0, Layout::Row(ui::kGap, {ui::kMargin, 0}));
  banner.Add<Emoji>("🧩", height / 2);
  banner.Add<Label>(Tr(kHouseLine), ui::OnPaper(ui::kNote));
  banner.SetActive(false);
  return banner;
}

}  // namespace

// The banners are declared before the sets and so are built first; AddBanner() must not lead to
// UpdateBanners(), which reads those sets.
LocalAdProvider::LocalAdProvider()
    : top_banner_(AddBanner(*this, "BigBanner", kBigBannerHeight, Align::kTop)),
      bottom_banner_(AddBanner(*this, "Banner", kBannerHeight, Align::kBottom)) {}

void LocalAdProvider::Load(AdFormat format, const std::string& unit_id) {
  // This also cancels a load under way, so two quick calls give one report.
  Unload(format);
  // Nothing is fetched, but the result is still reported later, as the interface promises. The
  // lambda keeps has_unit because the unit_id reference may be gone by then.
  loading_[format] = AfterReal(0, [this, format, has_unit = !unit_id.empty()] {
    if (!has_unit) return Report(format, AdEvent::kFailedToLoad, "no unit identifier is set");
    loaded_.insert(format);
    // Brought up to date before the report, since a listener may call Hide() from inside it, as
    // AdsManager does for the big banner.
    UpdateBanners();
    Report(format, AdEvent::kLoaded);
  });
}

void LocalAdProvider::Show(AdFormat format) {
  if (format == AdFormat::kBanner || format == AdFormat::kBigBanner) {
    // If the banner is not loaded yet, this only lifts the hiding, and it appears once it loads.
    hidden_.erase(format);
    return UpdateBanners();
  }
  // erase() returns how many it removed, so one step both tests for the ad and uses it up.
  if (loaded_.erase(format) == 0) return Report(format, AdEvent::kFailedToShow, "none is loaded");
  parent()->BringToFront();
  Report(format, AdEvent::kOpened);
  Report(format, AdEvent::kImpression);
  if (format == AdFormat::kRewarded || format == AdFormat::kRewardedInterstitial) {
    PlayVideo(format);
  } else {
    ShowHouseCard(format);
  }
}

void LocalAdProvider::Hide(AdFormat format) {
  hidden_.insert(format);
  UpdateBanners();
}

void LocalAdProvider::Unload(AdFormat format) {
  loading_[format].Kill();
  // hidden_ is left alone, so a hidden banner stays hidden through a reload.
  loaded_.erase(format);
  UpdateBanners();
}

void LocalAdProvider::PlayVideo(AdFormat format) {
  Add<TipCard>([this, format](bool earned) { FinishVideo(format, earned); });
}

void LocalAdProvider::FinishVideo(AdFormat format, bool earned) {
  // The reward goes out before the close, which follows whether or not it was earned.
  if (earned) Report(format, AdEvent::kEarnedReward, "tip");
  Report(format, AdEvent::kClosed);
}

void LocalAdProvider::Report(AdFormat format, AdEvent event, const std::string& detail) {
  reported.Emit(format, event, detail);
}

void LocalAdProvider::ShowHouseCard(AdFormat format) {
  auto& card = Add<ui::Dialog>({.name = "HouseCard"}, "🧩", kHouseTitle, Tr(kHouseLine));
  const Action closed = [this, format] { Report(format, AdEvent::kClosed); };
  card.AddCloseButton(closed);
  card.AddButton(Tr("Continue"), closed);
  card.DestroyWhenClosed();
  card.Open();
}

void LocalAdProvider::UpdateBanners() {
  const auto shows = [this](AdFormat format) {
    return loaded_.contains(format) && !hidden_.contains(format);
  };
  top_banner_.SetActive(shows(AdFormat::kBigBanner));
  bottom_banner_.SetActive(shows(AdFormat::kBanner));
  // With only the bottom banner showing, the insets are {0, 0, 0, 150}.
  engine().SetSceneInsets({0, top_banner_.active() ? kBigBannerHeight : 0, 0,
                           bottom_banner_.active() ? kBannerHeight : 0});
}

}  // namespace nook
