/*
 * Mixes voices into a block of samples, each read at its own pitch and faded out once stopped.
 * Play, StopIf and SetVolumes change the state that Mix reads on the sound thread, so all four
 * take the mutex.
 */
#include "engine/services/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/geometry.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.02f;
// A full fade takes 0.02 * 44100 = 882 samples.
constexpr float kFadePerSample = 1 / (kFadeSeconds * Mixer::kSampleRate);
constexpr float kFullScale = 32768;

bool HasEnded(const Mixer::Voice& voice) {
  return voice.fade <= 0 || voice.position >= static_cast<double>(voice.clip->size());
}

void AddVoice(Mixer::Voice& voice, float volume, std::span<float> out) {
  const Clip& clip = *voice.clip;
  const float gain = volume * voice.volume / kFullScale;
  for (float& sample : out) {
    // Also catches an empty clip, before the modulo below would divide by zero.
    if (HasEnded(voice)) return;
    const auto index = static_cast<size_t>(voice.position);
    const auto between = static_cast<float>(voice.position - static_cast<double>(index));
    // Position 2.25 gives three quarters of sample 2 and one quarter of sample 3. The last sample
    // blends into the first, which joins a loop smoothly.
    sample += gain * voice.fade * Lerp(clip[index], clip[(index + 1) % clip.size()], between);
    voice.position += voice.pitch;
    if (voice.is_music) voice.position = std::fmod(voice.position, clip.size());
    if (voice.stopping) voice.fade -= kFadePerSample;
  }
}

}  // namespace

void Mixer::Play(Voice voice) {
  const std::scoped_lock lock(mutex_);
  // New voices go to the back, so the first that is not music is the oldest effect.
  const auto oldest = std::ranges::find(voices_, false, &Voice::is_music);
  if (voices_.size() >= kMostVoices && oldest != voices_.end()) voices_.erase(oldest);
  voices_.push_back(std::move(voice));
}

void Mixer::StopIf(const std::function<bool(const Voice&)>& matches) {
  const std::scoped_lock lock(mutex_);
  // `matches` runs under the lock and must not call the mixer. A voice that is already stopping
  // stays so.
  for (Voice& voice : voices_) voice.stopping = voice.stopping || matches(voice);
}

void Mixer::SetVolumes(float effects, float music) {
  const std::scoped_lock lock(mutex_);
  effects_volume_ = effects;
  music_volume_ = music;
}

void Mixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  const std::scoped_lock lock(mutex_);
  if (voices_.empty()) return;
  for (Voice& voice : voices_)
    AddVoice(voice, voice.is_music ? music_volume_ : effects_volume_, out);
  std::erase_if(voices_, HasEnded);
  // Rounds off the peaks when many sounds pile up, and leaves quiet ones as they are.
  for (float& sample : out) sample = std::tanh(sample);
}

}  // namespace nook
