#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace nook::assessment {

std::vector<std::string> ShapeNames();
/// The corners of a shape, about 0, 0 and within a distance of 1 along either axis. An unknown name
/// has none.
std::vector<Vec2> ShapeOutline(std::string_view name);

}  // namespace nook::assessment
