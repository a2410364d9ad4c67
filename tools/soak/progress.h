#pragma once

#include <map>
#include <string>

namespace nook::soak {

/// What a player's folder holds, as JSON texts: each setting under its key, and each level's score
/// as "score of GAME LEVEL". The program's debug log names changes the same way.
using Progress = std::map<std::string, std::string>;

inline constexpr char kScorePrefix[] = "score of ";

/// Reads the two files as they lie there, without repairs. Throws a DataError if one is damaged.
Progress ReadProgress(const std::string& folder);

}  // namespace nook::soak
