#pragma once

#include <string_view>
#include <vector>

namespace nook {

/// Each character's level by the Unicode bidirectional algorithm: odd levels run right to left.
std::vector<int> EmbeddingLevels(std::u32string_view text);

}  // namespace nook
