#pragma once

#include "core/ads/ads_manager.h"

namespace nook {

/// Shows a video and, if it was earned, adds its hints, lives or spin to the wallet. `answered`
/// then receives the amount, or 0 when there was no reward.
void WatchVideoFor(Node& owner, VideoRewardType type, AdsManager::RewardAction answered = {});

/// The sound of being given something.
void PlayRewardSound();

}  // namespace nook
