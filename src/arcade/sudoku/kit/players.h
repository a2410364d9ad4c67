#pragma once

#include <string>

#include "engine/scene/node.h"

namespace nook::arcade::sudoku {

/// A sound player with a stored switch of its own, "sound_enabled".
class Sound : public Node {
 public:
  bool IsEnabled() const;
  bool IsMuted() const { return !IsEnabled(); }
  void SetEnabled(bool enabled);

  void Play(std::string_view clip, float volume = 1) const;
  void PlayButton() const;
  /// Plays on a second voice, which StopLooping() silences.
  void PlayLooping(std::string clip, float volume = 1);
  void StopLooping();

 private:
  std::string looping_;
};

/// A music player with a stored switch of its own, "music_enabled".
class Music : public Node {
 public:
  enum class Type { None, MainMusic };

  bool IsEnabled() const;
  bool IsMuted() const { return !IsEnabled(); }
  /// With `update_music` the music starts or stops at once.
  void SetEnabled(bool enabled, bool update_music);

  /// Fades out whatever is playing, then starts `type`, unless that is playing already.
  void Play(Type type);
  void Play() { Play(current_type_); }
  void Stop();

 private:
  Step ChangeMusic();

  Type current_type_ = Type::None;
  bool playing_ = false;
  Task changing_;
};

}  // namespace nook::arcade::sudoku
