/*
 * Validates a stored index before it is used on a list; negative values and one equal to `count`
 * fall back to 0.
 */
#include "games/puzzles/shared/stored_level.h"

#include "core/settings/static_datas.h"
#include "engine/base/log.h"

namespace nook::puzzles {

int StoredIndex(std::string_view key, int count) {
  const int index = StaticDatas::GetCurrentLevel(key);
  if (index >= 0 && index < count) return index;
  Log::Warning("{} is {}, but there are {}: playing the first", key, index, count);
  StaticDatas::SetCurrentLevel(key, 0);
  return 0;
}

}  // namespace nook::puzzles
