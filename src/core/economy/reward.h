#pragma once

#include <span>
#include <string>

namespace nook {

enum class VideoRewardType;

enum class RewardType { NONE, HINT, HEART, HINT_HEART, EXTRA_SPIN };

/// The picture of a kind of reward.
std::string EmojiOf(RewardType type);

/// An amount of hints, lives or spins.
struct Reward {
  RewardType type = RewardType::NONE;
  int amount = 0;

  /// Adds it to the wallet. NONE and HINT_HEART name no single counter, and add nothing.
  void Grant() const;
};

/// What a video earns, as the store, the offers and the game list present it.
struct VideoPack {
  static std::span<const VideoPack> All();
  /// `type` is HINT, HEART or EXTRA_SPIN.
  static const VideoPack& Of(RewardType type);

  VideoRewardType video;
  RewardType type;
  /// Of its button.
  const char* name;
  /// These three are translation keys. A pack with a sale title wears a sticker.
  const char* description;
  const char* success;
  const char* sale_title = nullptr;
};

}  // namespace nook
