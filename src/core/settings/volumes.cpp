/*
 * Passes the stored volumes and track number on to the audio engine. The setters write to the
 * store first and then apply what they read back, so the store is the one source of what is heard.
 */
#include "core/settings/volumes.h"

#include "core/settings/static_datas.h"
#include "engine/engine.h"
#include "engine/services/audio.h"

namespace nook {
namespace {

void Apply(float sound, float music) {
  Audio& audio = Engine::Current().audio();
  audio.SetMasterVolume(sound);
  audio.SetPlaylistVolume(music);
}

int StoredTrack() {
  // Storing the track again brings one that is out of range back to the first.
  StaticDatas::SetGameMusic(std::max(1, StaticDatas::GameMusic()));
  return StaticDatas::GameMusic();
}

}  // namespace

void Volumes::ApplyStored() { Apply(StaticDatas::GetSoundVolume(), StaticDatas::GetMusicVolume()); }

void Volumes::Mute() { Apply(0, 0); }

void Volumes::SetVolumeSFX(float volume) {
  StaticDatas::SetSoundVolume(volume);
  // Both volumes are applied, so moving either slider also ends a Mute().
  ApplyStored();
}

void Volumes::SetVolumeMusic(float volume) {
  StaticDatas::SetMusicVolume(volume);
  ApplyStored();
}

void Volumes::StartMusic() {
  Engine::Current().audio().StartPlaylist(fmt::format("Music_{}", StoredTrack()));
}

void Volumes::NextTrack() {
  // StartMusic() reads the number back through StoredTrack(), so a step past the last track leads
  // to the first.
  StaticDatas::SetGameMusic(StoredTrack() + 1);
  StartMusic();
}

void PlayFeedback(std::string_view name) { PlaySound("SFX", name, StaticDatas::GetSoundVolume()); }

}  // namespace nook
