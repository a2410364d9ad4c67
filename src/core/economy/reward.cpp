/*
 * Ties each video to the reward it earns in one fixed table, and pays rewards into the wallet by
 * their type.
 */
#include "core/economy/reward.h"

#include <algorithm>

#include "core/ads/ads_manager.h"
#include "core/economy/wallet.h"
#include "engine/base/error.h"

namespace nook {
namespace {

constexpr VideoPack kPacks[] = {
    {VideoRewardType::HINTS, RewardType::HINT, "HintsPack", "25 hints", "SuccessRewardAdsHints"},
    {VideoRewardType::LIVES, RewardType::HEART, "LivesPack", "5 lives", "SuccessRewardAdsLives"},
    {VideoRewardType::SPINS, RewardType::EXTRA_SPIN, "SpinsPack", "1 spin",
     "SuccessRewardAdsSpins"},
};

}  // namespace

std::string EmojiOf(RewardType type) {
  constexpr const char* kEmoji[] = {"💨", "💡", "❤️", "🎁", "🎡"};
  // The enum value is the index, so the pictures must keep the order of RewardType: HINT is 1 and
  // gives 💡.
  return kEmoji[static_cast<int>(type)];
}

void Reward::Grant() const {
  if (type == RewardType::HINT) Wallet::AddHints(amount);
  if (type == RewardType::HEART) Wallet::AddLives(amount);
  if (type == RewardType::EXTRA_SPIN) Wallet::AddSpins(amount);
}

std::span<const VideoPack> VideoPack::All() { return kPacks; }

const VideoPack& VideoPack::Of(RewardType type) {
  const VideoPack* pack = std::ranges::find(kPacks, type, &VideoPack::type);
  // NONE and HINT_HEART have no row and are stopped here, before the end pointer could be
  // dereferenced.
  Require(pack != std::end(kPacks), "no video earns reward {}", static_cast<int>(type));
  return *pack;
}

}  // namespace nook
