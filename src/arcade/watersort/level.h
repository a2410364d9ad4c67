#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "arcade/watersort/rules.h"
#include "engine/base/assets.h"

namespace nook::arcade::watersort {

enum class GameMode { Easy, Normal, Hard, Expert };

inline constexpr std::array kModes{GameMode::Easy, GameMode::Normal, GameMode::Hard,
                                   GameMode::Expert};

/// The name of a mode: its label, its level file and the start of its progress key.
std::string_view NameOf(GameMode mode);

/// One puzzle. The empty level, which stands for a missing one, has number 0 and no tubes.
struct Level {
  int no = 0;             ///< Its position in its mode, from 1.
  std::vector<Tube> map;  ///< In the order in which they are laid out.

  static Level FromJson(const Json& json);
  Json ToJson() const;
};

std::string LevelPath(GameMode mode);

/// The levels of a mode. Faults are logged: a bad file gives no levels, and a bad level ends the
/// list, since the levels after it could never be unlocked.
std::vector<Level> ReadLevels(const Assets& assets, GameMode mode);

}  // namespace nook::arcade::watersort
