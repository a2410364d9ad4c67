#pragma once

#include <map>
#include <set>

#include "core/ads/ad_provider.h"

namespace nook {

/// The provider that ships, which needs no network: a video is a brain-training tip with a
/// countdown, and the other formats are plain house cards. A format without a unit identifier fails
/// to load.
class LocalAdProvider : public AdProvider {
 public:
  LocalAdProvider();

  void Load(AdFormat format, const std::string& unit_id) override;
  bool IsLoaded(AdFormat format) const override { return loaded_.contains(format); }
  void Show(AdFormat format) override;
  void Hide(AdFormat format) override;
  void Unload(AdFormat format) override;

 protected:
  /// Plays the video, and ends with FinishVideo().
  virtual void PlayVideo(AdFormat format);
  void FinishVideo(AdFormat format, bool earned);
  void Report(AdFormat format, AdEvent event, const std::string& detail = {});

 private:
  void ShowHouseCard(AdFormat format);
  void UpdateBanners();

  Node& top_banner_;
  Node& bottom_banner_;
  std::map<AdFormat, Task> loading_;
  std::set<AdFormat> loaded_;
  std::set<AdFormat> hidden_;
};

}  // namespace nook
