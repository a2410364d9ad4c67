/*
 * Loads the levels of each mode once, at construction, and looks them up by numbers that count
 * from 1. Progress is one number per mode, read from the store at each call, so a completion moves
 * the next lookup on at once.
 */
#include "arcade/watersort/resource_manager.h"

#include "core/helpers/numbers.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/services/store.h"

namespace nook::arcade::watersort {

ResourceManager::ResourceManager(const Assets& assets, Store& store) : store_(store) {
  for (GameMode mode : kModes) levels_[static_cast<size_t>(mode)] = ReadLevels(assets, mode);
}

const std::vector<Level>& ResourceManager::GetLevels(GameMode mode) const {
  return levels_[static_cast<size_t>(mode)];
}

bool ResourceManager::HasLevel(GameMode mode, int no) const {
  return IsIndex(GetLevels(mode), no - 1);
}

Level ResourceManager::GetLevel(GameMode mode, int no) const {
  return HasLevel(mode, no) ? GetLevels(mode)[no - 1] : Level{};
}

Level ResourceManager::GetLevel(GameMode mode) const {
  // After level 3 this asks for 4. The saturated sum keeps a huge stored number from overflowing,
  // and HasLevel then turns it down.
  return GetLevel(mode, SaturatedSum(GetCompletedLevel(mode), 1));
}

int ResourceManager::GetCompletedLevel(GameMode mode) const {
  const std::string key = ProgressKey(mode);
  const int completed = store_.GetInt(key);
  if (completed >= 0) return completed;
  Log::Warning("The stored {} is {}, which is out of range", key, completed);
  store_.Delete(key);
  return 0;
}

bool ResourceManager::CompleteLevel(GameMode mode, int no) {
  // Replaying level 2 after level 5 changes nothing here.
  if (no <= GetCompletedLevel(mode)) return false;
  store_.SetInt(ProgressKey(mode), no);
  return true;
}

std::string ProgressKey(GameMode mode) { return fmt::format("{}_Level_Complete", NameOf(mode)); }

}  // namespace nook::arcade::watersort
