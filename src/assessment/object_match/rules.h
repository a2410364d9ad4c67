#pragma once

#include <optional>
#include <span>

#include "assessment/frame/score.h"
#include "assessment/object_match/level.h"

namespace nook::assessment {

/// The ways in which figures can differ.
enum class Attribute { kColor, kShape, kFill, kSize };
inline constexpr Attribute kAttributes[] = {Attribute::kColor, Attribute::kShape, Attribute::kFill,
                                            Attribute::kSize};

/// The figure that differs in that way while all the others agree, if there is one.
std::optional<int> OddFigure(std::span<const ObjectMatchSprite> figures, Attribute attribute);

/// Whether the answers end in so many wrong ones in a row that the run has failed.
bool HasFailedMatching(std::span<const ScoreEntry> entries);

}  // namespace nook::assessment
