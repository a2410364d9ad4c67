#include "core/economy/video_reward.h"

#include "core/economy/reward.h"

namespace nook {
namespace {

void Grant(VideoRewardType type, int amount) {
  for (const VideoPack& pack : VideoPack::All()) {
    if (pack.video == type) Reward{pack.type, amount}.Grant();
  }
}

}  // namespace

void WatchVideoFor(Node& owner, VideoRewardType type, AdsManager::RewardAction answered) {
  // The service owns the request, so that a watched video pays even if its screen has gone.
  AdsManager& ads = AdsManager::Instance();
  const auto grant = [type, answered, asker = Handle<Node>(&owner)](int amount) {
    if (amount > 0) Grant(type, amount);
    if (asker) Call(answered, amount);
  };
  ads.ShowRewardBasedVideo(ads, grant, type);
}

void PlayRewardSound() { PlaySound("SpinWheelReward"); }

}  // namespace nook
