#pragma once

#include <optional>
#include <string>

#include "engine/graphics/picture.h"

namespace nook {

/// Both log why they failed. Neither needs a display.
[[nodiscard]] bool SavePng(const Picture& picture, const std::string& path);
std::optional<Picture> LoadPng(const std::string& path);

}  // namespace nook
