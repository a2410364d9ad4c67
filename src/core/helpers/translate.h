#pragma once

#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/engine.h"

namespace nook {

/// `key` in the player's language, with `number` in place of its "{}".
inline std::string Tr(std::string_view key, int number) {
  return ReplaceAll(Tr(key), "{}", std::to_string(number));
}

}  // namespace nook
