#pragma once

#include "soak/survey.h"

namespace nook::soak {

/// Play on damaged saves, absurd settings and damaged data files, and a start with no data folder.
/// Nothing may crash, hang or trap the player; plain damage must be logged; other progress stays.
std::vector<Trial> DamageTrials(const std::vector<Trace>& traces, const Options& options);

}  // namespace nook::soak
