/*
 * Asks SDL for the player's data folder and falls back on a relative path when there is none.
 */
#include <SDL.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/services/user_files.h"

namespace nook {

std::string DefaultUserFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "mindnook"), SDL_free);
  if (!path) {
    Log::Warning("no folder for the player's data ({}); using ./mindnook-data", SDL_GetError());
    return "mindnook-data";
  }
  std::string folder = path.get();
  // "/home/ann/mindnook/" becomes "/home/ann/mindnook".
  if (folder.ends_with('/')) folder.pop_back();
  return folder;
}

}  // namespace nook
