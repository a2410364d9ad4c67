#pragma once

#include <optional>

#include "games/words/plain/level.h"

namespace nook::words {

/// More boxes than this leave no straight way from one to another across a ring.
inline constexpr int kMostRingBoxes = 10;

/// The boxes whose texts, joined in this order, spell `word`. No box is used twice.
std::optional<std::vector<int>> FindTrace(std::string_view word, const Texts& boxes);

/// Throws a DataError unless every one of `answers` can be traced.
void RequireTraceable(const Texts& answers, const Texts& boxes);

}  // namespace nook::words
