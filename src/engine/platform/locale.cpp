/*
 * Builds a locale name from the first entry of SDL's preferred list.
 */
#include "engine/platform/locale.h"

#include <SDL.h>

#include <memory>

namespace nook {

std::string DeviceLocale() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || first->language == nullptr) return {};
  const std::string language = first->language;
  // "pt" and "BR" give "pt_BR"; "pt" alone stays "pt".
  return first->country == nullptr ? language : language + "_" + first->country;
}

}  // namespace nook
