#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace nook {

/// Mono samples at Mixer::kSampleRate.
using Clip = std::vector<int16_t>;

/// Adds the sounds that are playing into one stream. The sound device calls Mix from its own
/// thread; clips must outlive the mixer.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr size_t kMostVoices = 24;

  /// A clip on its way out.
  struct Voice {
    const Clip* clip = nullptr;
    std::string group;
    std::string name;
    float volume = 1;
    float pitch = 1;
    /// Music loops, and follows the music volume in place of the effects volume.
    bool is_music = false;
    double position = 0;
    /// Falls from 1 to 0 once the voice is stopped, which avoids a click.
    float fade = 1;
    bool stopping = false;
  };

  /// With too many voices, the oldest effect makes way.
  void Play(Voice voice);
  void StopIf(const std::function<bool(const Voice&)>& matches);
  void SetVolumes(float effects, float music);

  void Mix(std::span<float> out);

 private:
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  float effects_volume_ = 1;
  float music_volume_ = 1;
};

}  // namespace nook
