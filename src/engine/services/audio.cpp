/*
 * Checks every request by name, then keeps it as state or history, whether or not it can be heard.
 * Output exists only while a device is open, and owns the clips, the mixer and the device. The
 * setters store their value and call UpdateOutput, which brings the output into line; opening the
 * device does the same, so earlier settings take effect then. Effects asked for before that are
 * only recorded.
 */
#include "engine/services/audio.h"

#include <algorithm>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/sound_device.h"

namespace nook {
namespace {

constexpr float kLowestPitch = 0.1f;

std::string FileOf(std::string_view name) { return fmt::format("sounds/{}.wav", name); }

// Gives 1 for 1.5, and 0 for -2 or for NaN, which fails the comparison.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace

// All that exists only when sound can be heard. The device is declared last, so that its thread
// has ended before the mixer and the clips go.
class Audio::Output {
 public:
  explicit Output(const Assets& assets) : assets_(assets) {}

  bool is_open() const { return device_.is_open(); }
  Mixer& mixer() { return mixer_; }

  void PlayEffect(const Played& sound) {
    // Without the lower bound on the pitch, a voice at pitch 0 would never move on through its
    // clip and never end.
    mixer_.Play({.clip = &ClipOf(sound.name),
                 .group = sound.group,
                 .name = sound.name,
                 .volume = ClampVolume(sound.volume),
                 .pitch = std::max(kLowestPitch, sound.pitch)});
  }

  // An empty name stops the music.
  void PlayMusic(const std::string& name) {
    // UpdateOutput calls this on every change of volume; without this check the music would start
    // over each time.
    if (name == music_) return;
    music_ = name;
    mixer_.StopIf([](const Mixer::Voice& voice) { return voice.is_music; });
    if (!name.empty())
      mixer_.Play({.clip = &ClipOf(name), .group = "", .name = "", .is_music = true});
  }

 private:
  const Clip& ClipOf(const std::string& name) {
    // Each clip is loaded on first use and then kept. Voices hold pointers to clips, which stay
    // valid because a map does not move its entries as it grows.
    const auto [entry, is_new] = clips_.try_emplace(name);
    if (is_new) entry->second = LoadClip(assets_.PathOf(FileOf(name)));
    return entry->second;
  }

  const Assets& assets_;
  std::string music_;
  std::map<std::string, Clip> clips_;
  Mixer mixer_;
  SoundDevice device_{mixer_};
};

Audio::Audio(const Assets& assets, bool use_device) : assets_(assets), wants_device_(use_device) {}

Audio::~Audio() = default;

void Audio::Play(std::string_view group, std::string_view name, float volume, float pitch) {
  if (!CheckGroup(group) || !CheckSound(name)) return;
  // At 256 entries the oldest makes way for the new one.
  if (history_.size() == kHistoryLength) history_.erase(history_.begin());
  history_.push_back({std::string(group), std::string(name), volume, pitch});
  if (output_) output_->PlayEffect(history_.back());
}

void Audio::StopGroup(std::string_view group) {
  if (!CheckGroup(group) || !output_) return;
  output_->mixer().StopIf([group](const Mixer::Voice& voice) { return voice.group == group; });
}

void Audio::Stop(std::string_view name) {
  if (!CheckSound(name) || !output_) return;
  output_->mixer().StopIf([name](const Mixer::Voice& voice) { return voice.name == name; });
}

void Audio::SetMasterVolume(float volume) {
  master_volume_ = ClampVolume(volume);
  UpdateOutput();
}

void Audio::SetPlaylistVolume(float volume) {
  playlist_volume_ = ClampVolume(volume);
  UpdateOutput();
}

void Audio::StartPlaylist(std::string_view name) {
  if (!CheckSound(name)) return;
  // Kept even while the music volume is 0 or no device is open, so that the music can start later.
  playlist_ = name;
  UpdateOutput();
}

void Audio::Update(float /*real_dt*/) {
  // The first call only sets the flag, so the device opens in the second.
  if (wants_device_ && first_frame_is_out_) OpenDevice();
  first_frame_is_out_ = true;
}

int Audio::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(history_, name, &Played::name));
}

bool Audio::CheckSound(std::string_view name) {
  // Only names that were found are remembered. An unknown one is looked up again on each request,
  // but warned about once.
  if (known_sounds_.contains(name)) return true;
  if (!assets_.Exists(FileOf(name))) {
    NoteUnknown(name);
    return false;
  }
  known_sounds_.emplace(name);
  return true;
}

bool Audio::CheckGroup(std::string_view group) {
  const bool known = group == "Sfx" || group == "SFX";
  if (!known) NoteUnknown(group);
  return known;
}

void Audio::NoteUnknown(std::string_view name) {
  if (Has(unknown_sounds_, name)) return;
  unknown_sounds_.emplace_back(name);
  Log::Warning("there is no sound or sound group \"{}\"", name);
}

void Audio::OpenDevice() {
  // Cleared before the attempt, so a device that fails to open is not tried again every frame.
  wants_device_ = false;
  output_ = std::make_unique<Output>(assets_);
  if (!output_->is_open()) output_.reset();
  UpdateOutput();
}

void Audio::UpdateOutput() {
  if (!output_) return;
  output_->mixer().SetVolumes(master_volume_, playlist_volume_);
  // Music is off until the player turns it up, and till then is not even loaded.
  output_->PlayMusic(playlist_volume_ > 0 ? playlist_ : "");
}

}  // namespace nook
