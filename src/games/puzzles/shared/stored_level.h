#pragma once

#include <string_view>
#include <vector>

#include "engine/base/lists.h"
#include "engine/engine.h"

namespace nook::puzzles {

inline constexpr std::string_view kGameLevelKey = "GameLevel";

template <class Data>
Data Load(std::string_view file) {
  return Engine::Current().assets().Read<Data>(file);
}

/// The index stored under `key`. One that is not below `count` is logged and replaced by 0, so that
/// the run is recorded for the level that is really played.
int StoredIndex(std::string_view key, int count);

template <class Level>
Level StoredEntry(const std::vector<Level>& levels) {
  return levels[StoredIndex(kGameLevelKey, Count(levels))];
}

}  // namespace nook::puzzles
