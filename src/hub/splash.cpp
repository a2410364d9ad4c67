/*
 * Fades the logo and the title in over one second while the hub's scene loads, and calls Activate
 * when the logo's fade is done, which cannot be before the constructor has called LoadHeld.
 */
#include "hub/splash.h"

#include "hub/board/number_block.h"
#include "hub/hub.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHopSeconds = 0.22f;
constexpr float kHopInterval = 0.12f;

}  // namespace

HoppingBlocks::HoppingBlocks(float side) : Node(Layout::Row(side / 8)) {
  const Sequence hops = NewSequence();
  float start = 0;
  for (const int number : {1, 2, 3}) {
    Node& block = Add<NumberBlock>(NumberBlock::Kind::kMergePlus, number, Vec2{side, side});
    // Two yoyo loops take a block up and down in 0.44 s, and the starts at 0, 0.12 and 0.24 s make
    // the hops overlap.
    hops.Insert(start, block.OffsetTo({0, -side / 3}, kHopSeconds).Loops(2, Loop::kYoyo));
    start += kHopInterval;
  }
  hops.Wait(kHopInterval).Loops(kForever);
}

HubSplash::HubSplash() : Node(Layout::Column(ui::kMargin)) {
  Node& logo = Add<HoppingBlocks>(200);
  Node& title = Add<Label>("Number games", ui::kTitle.WithSize(96));
  title.FadeTo(1, kFadeSeconds).From(0);
  logo.FadeTo(1, kFadeSeconds).From(0).OnComplete([this] { engine().scenes().Activate(); });
  engine().scenes().LoadHeld(kHubScene);
}

}  // namespace nook::hub
