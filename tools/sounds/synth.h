#pragma once

#include <string>
#include <vector>

#include "sounds/recipe.h"

namespace nook::sounds {

constexpr int kSampleRate = 44100;

/// Plays a recipe into mono samples, brought to the recipe's level and never clipping.
std::vector<float> Synthesise(const Recipe& recipe);

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const std::vector<float>& samples);

}  // namespace nook::sounds
