#pragma once

#include <string_view>

namespace nook {

/// Keeps what is heard in step with the stored volumes and music track.
struct Volumes {
  static void ApplyStored();
  /// Silences everything until ApplyStored(), and stores nothing.
  static void Mute();
  /// These two store and apply, as a slider does.
  static void SetVolumeSFX(float volume);
  static void SetVolumeMusic(float volume);

  /// Plays the stored track; one that is already playing plays on.
  static void StartMusic();
  static void NextTrack();
};

/// Plays an answer or hint sound: in the group "SFX", at the stored sound volume.
void PlayFeedback(std::string_view name);

}  // namespace nook
