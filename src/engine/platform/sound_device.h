#pragma once

#include <cstdint>
#include <string>

#include "engine/services/mixer.h"

namespace nook {

/// The system's sound output, fed by a mixer. Where there is none, it does nothing.
class SoundDevice {
 public:
  explicit SoundDevice(Mixer& mixer);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  bool is_open() const { return id_ != 0; }

 private:
  bool initialised_ = false;
  uint32_t id_ = 0;
};

/// A WAV file in the mixer's format; anything else is logged and gives an empty clip.
Clip LoadClip(const std::string& path);

}  // namespace nook
