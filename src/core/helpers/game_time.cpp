/*
 * Keeps a list of the nodes that hold time still, and sets both the engine's time scale and its
 * tween scale to 0 while that list has an entry.
 */
#include "core/helpers/game_time.h"

#include <vector>

#include "engine/engine.h"

namespace nook {
namespace {

struct TimeHolders {
  std::vector<Handle<Node>> nodes;
};

void SetHolding(Node& holder, bool holds) {
  Engine& engine = holder.engine();
  std::vector<Handle<Node>>& nodes = engine.Service<TimeHolders>().nodes;
  // Removing the holder first makes repeated stops count once. Handles of destroyed nodes go too,
  // so these cannot hold time forever.
  std::erase_if(nodes, [&](const Handle<Node>& node) { return !node || node == &holder; });
  if (holds) nodes.emplace_back(&holder);
  const float scale = nodes.empty() ? 1 : 0;
  engine.SetTimeScale(scale);
  engine.SetTweenScale(scale);
}

}  // namespace

void GameTime::Stop(Node& holder) { SetHolding(holder, true); }
void GameTime::Restore(Node& holder) { SetHolding(holder, false); }

}  // namespace nook
