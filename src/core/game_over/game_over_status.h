#pragma once

namespace nook {

enum class GameOverStatus { WIN, LOSE };

}  // namespace nook
