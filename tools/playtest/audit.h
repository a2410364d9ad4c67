#pragma once

#include <string>
#include <vector>

#include "playtest/sight.h"

namespace nook::playtest {

/// The faults of the screen, each naming its node. Sizes are measured on the canvas, after scaling.
///
/// A text must fit its box with whole words, stay on the screen and on the box it is written on,
/// have all its glyphs and be of size 32 or more (but for those in a node named "PencilNotes").
/// Icons and emoji must exist. A control must stay on the screen, overlap no other, and measure 96
/// (TouchRole::kCell: 80) each way; a TouchRole::kArea is no control. A ScrollView may cut off
/// what it can scroll to.
///
/// Only what is on screen and still stands as in `earlier` is judged, and no control that lies
/// under a dialog.
std::vector<std::string> FindFaults(Engine& engine, const std::vector<Pose>& earlier);

}  // namespace nook::playtest
