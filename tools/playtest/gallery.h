#pragma once

#include <string>

#include "playtest/batch.h"

namespace nook::playtest {

/// Writes a picture of each checkpoint of the tours and of each game's first level into `folder`,
/// as NAME.NN-MOMENT.png, and contact sheets of them all as sheet-NN.png.
bool MakeGallery(const std::string& folder, const BatchOptions& options);

}  // namespace nook::playtest
