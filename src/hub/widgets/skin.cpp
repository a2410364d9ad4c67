/*
 * Looks colour schemes up in a table by skin id, and lets a node follow the player's choice:
 * FollowSkin reads the id anew at each change and hands the matching look to the callback.
 */
#include "hub/widgets/skin.h"

#include "engine/scene/node.h"
#include "hub/model/hub_state.h"
#include "ui/look.h"

namespace nook::hub {
namespace {

constexpr SkinLook kSkins[kSkinCount] = {
    {.name = "Classic",
     .emoji = "🔮",
     .price = 0,
     .has_own_backdrop = false,
     .backdrop_top = ui::kBackdropTop,
     .backdrop_bottom = ui::kBackdropBottom,
     .accent = ui::kBrand,
     .empty_cell = kWhite.WithAlpha(0.1f),
     .cell_tint = 0.3f,
     .running = ui::kMist,
     .claimable = ui::kHint,
     .claimed = Color::Hex(0xD7F3E1)},
    {.name = "Lagoon",
     .emoji = "🐬",
     .price = 100,
     .has_own_backdrop = true,
     .backdrop_top = Color::Hex(0x06283D),
     .backdrop_bottom = Color::Hex(0x0B6E7A),
     .accent = Color::Hex(0x0C8A96),
     .empty_cell = Color::Hex(0x8FF0F0, 0.12f),
     .cell_tint = 0.42f,
     .running = Color::Hex(0xDDF2F4),
     .claimable = Color::Hex(0xFFA94D),
     .claimed = Color::Hex(0xB5EAD7)},
};

}  // namespace

Color SkinLook::ColorOf(ProgressStatus status) const {
  if (status == ProgressStatus::kRunning) return running;
  return status == ProgressStatus::kClaimable ? claimable : claimed;
}

// An id out of range gets the nearest skin: 0 gives the first, and one above kSkinCount the last.
const SkinLook& LookOfSkin(int skin) { return kSkins[std::clamp(skin, 1, kSkinCount) - 1]; }

void FollowSkin(Node& owner, HubState& hub, std::function<void(const SkinLook&)> apply) {
  // Holds hub by reference but apply by value, so hub has to exist for as long as the owner
  // listens.
  const auto transform = [&hub, apply = std::move(apply)] {
    apply(LookOfSkin(hub.player.GetLocalSkinID()));
  };
  transform();
  owner.Listen(hub.events.DoTransiformSkin, transform);
}

}  // namespace nook::hub
