// Makes the table of the hub's player levels.

#include "makers/maker.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 120;
constexpr int kAward = 5;

/// The first level ends within a first game; later ones take a few good games each.
int ExperienceToLeave(int level) { return 250 + 150 * level + level * level / 20 * 10; }

void MakePlayerLevels(Workshop& workshop) {
  Json table = Json::Array();
  for (int level = 1; level <= kLevels; ++level) {
    table.Push(Json::Object(
        {{"ID", level}, {"Lv", level}, {"Exp", ExperienceToLeave(level)}, {"Item", kAward}}));
  }
  workshop.WriteJson("hub/Config/Player.json", table);
}

const Maker kMaker("hub_player_levels", MakePlayerLevels);

}  // namespace
}  // namespace nook::makers
