#pragma once

#include "engine/scene/node.h"

namespace nook {

/// The sliders "SoundSlider" and "MusicSlider", which store and apply the volumes. For a card.
class VolumeSliders : public Node {
 public:
  VolumeSliders();
};

}  // namespace nook
