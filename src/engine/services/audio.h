#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nook {

class Assets;

/// Sounds and music by name (see data/audio). Every sound can be played in either of the groups
/// "Sfx" and "SFX", which are stopped separately.
class Audio {
 public:
  struct Played {
    std::string group;
    std::string name;
    float volume = 1;
    float pitch = 1;
  };

  static constexpr size_t kHistoryLength = 256;

  /// Without `use_device` nothing is heard, but names are still checked and the history kept.
  Audio(const Assets& assets, bool use_device);
  ~Audio();

  void Play(std::string_view group, std::string_view name, float volume = 1, float pitch = 1);
  void StopGroup(std::string_view group);
  void Stop(std::string_view name);

  /// The volume of the sounds, from 0 to 1. It leaves the music alone.
  void SetMasterVolume(float volume);
  void SetPlaylistVolume(float volume);
  /// Loops "Music_1", "Music_2" or "Music_3". The one that is already playing plays on.
  void StartPlaylist(std::string_view name);

  /// Opens the device once the first frame is out.
  void Update(float real_dt);

  float master_volume() const { return master_volume_; }
  float playlist_volume() const { return playlist_volume_; }
  const std::string& playlist() const { return playlist_; }

  /// The latest sounds, oldest first.
  const std::vector<Played>& history() const { return history_; }
  /// How often the history holds this sound.
  int TimesPlayed(std::string_view name) const;
  void ClearHistory() { history_.clear(); }
  /// Names of sounds and groups that were asked for and do not exist.
  const std::vector<std::string>& unknown_sounds() const { return unknown_sounds_; }

 private:
  class Output;

  bool CheckSound(std::string_view name);
  bool CheckGroup(std::string_view group);
  void NoteUnknown(std::string_view name);
  void OpenDevice();
  void UpdateOutput();

  const Assets& assets_;
  bool wants_device_;
  bool first_frame_is_out_ = false;
  std::unique_ptr<Output> output_;
  float master_volume_ = 1;
  float playlist_volume_ = 0;
  std::string playlist_;
  std::vector<Played> history_;
  std::set<std::string, std::less<>> known_sounds_;
  std::vector<std::string> unknown_sounds_;
};

}  // namespace nook
