/*
 * Picks a level's hint record from the file by the level's own index.
 */
#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

HintLevelData ReadHintRecord(const Json& file, int index) {
  return ItemAt(file[LevelFile::kHintList].items(), index, "hint record").As<HintLevelData>();
}

}  // namespace nook::words_timed
