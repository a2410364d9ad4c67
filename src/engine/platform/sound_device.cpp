/*
 * Connects a Mixer to SDL's audio output and loads clips in the mixer's format. Once the device is
 * open, SDL calls FillBuffer whenever it needs samples, on a thread of its own, so the mixer must
 * outlive the SoundDevice.
 */
#include "engine/platform/sound_device.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/log.h"

namespace nook {
namespace {

// 23 ms: prompt enough for a tap, and few enough wake-ups to cost next to nothing.
constexpr Uint16 kBufferSamples = 1024;

// SDL counts in bytes: 4096 of them are 1024 floats.
void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) : initialised_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  SDL_AudioSpec format{};
  format.freq = Mixer::kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = 1;
  format.samples = kBufferSamples;
  format.callback = FillBuffer;
  format.userdata = &mixer;
  // Allowing no changes makes SDL convert to the hardware's format, so the mixer can rely on this
  // one.
  if (initialised_) id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (is_open()) {
    // SDL opens devices paused.
    SDL_PauseAudioDevice(id_, 0);
  } else {
    Log::Info("playing without sound: {}", SDL_GetError());
  }
}

SoundDevice::~SoundDevice() {
  // Closing stops the callback, and must come before the audio subsystem goes.
  if (is_open()) SDL_CloseAudioDevice(id_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Clip LoadClip(const std::string& path) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  Clip clip;
  if (SDL_LoadWAV(path.c_str(), &format, &bytes, &size) != nullptr &&
      format.format == AUDIO_S16SYS && format.channels == 1 && format.freq == Mixer::kSampleRate) {
    clip.resize(size / sizeof(int16_t));
    std::memcpy(clip.data(), bytes, clip.size() * sizeof(int16_t));
  } else {
    Log::Warning("{} is not a 16-bit mono sound at {} Hz", path, Mixer::kSampleRate);
  }
  // Also reached when loading failed; SDL accepts null here.
  SDL_FreeWAV(bytes);
  return clip;
}

}  // namespace nook
