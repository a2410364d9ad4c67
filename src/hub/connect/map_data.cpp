/*
 * Derives what is open and won in CONNECT from one stored number for each category:
 * kLockedCategory, 0 for open with nothing won, or the ID of a level won. Nothing is cached here,
 * so an answer follows the player's records at once.
 */
#include "hub/connect/map_data.h"

#include "engine/base/lists.h"
#include "hub/model/hub_state.h"

namespace nook::hub {

G3MapData::G3MapData(HubState& hub) : hub_(hub) {
  hub_.player.SaveG003ScoreRecord(kFirstCategory, 0);
}

std::vector<const LevelModel*> G3MapData::GetcheckPointByLv(int category) const {
  std::vector<const LevelModel*> levels;
  for (const LevelModel& level : hub_.configs.TG00301) {
    if (level.G003 == category) levels.push_back(&level);
  }
  return levels;
}

int G3MapData::GetCheckPointCount(int category) const {
  return category == 0 ? Count(hub_.configs.TG00301) : Count(GetcheckPointByLv(category));
}

bool G3MapData::IsCategoryOpen(int category) const {
  return hub_.player.GetG003ScoreRecord(category) != GM::kLockedCategory;
}

bool G3MapData::IsOpen(const LevelModel& level) const {
  if (!IsCategoryOpen(level.G003)) return false;
  // IDs must run on by one within a category: a record of 30003 opens levels up to 30004. At
  // record 0 this test fails for 30001, hence the second one for the first level.
  return level.ID - 1 <= hub_.player.GetG003ScoreRecord(level.G003) ||
         level.ID == GetcheckPointByLv(level.G003).front()->ID;
}

int G3MapData::CountWon(int category) const {
  const LevelModel* highest = hub_.configs.TG00301.Find(hub_.player.GetG003ScoreRecord(category));
  return IndexOf(GetcheckPointByLv(category), highest) + 1;
}

void G3MapData::SaveScore(const LevelModel& level) {
  hub_.player.SaveScoreRecord(GameId::kConnect, level.ID);
  hub_.player.SaveG003ScoreRecord(level.G003, level.ID);
  // The 0 written here must not replace a higher record, as the next level may lie in the same
  // category, whose win was stored just above.
  if (const LevelModel* next = hub_.configs.TG00301.Find(level.Next)) {
    hub_.player.SaveG003ScoreRecord(next->G003, 0);
  }
}

}  // namespace nook::hub
