/*
 * Plays sound clips and music, each behind a stored switch that is read again whenever something
 * is about to start. Sound remembers the name of its looping clip so that it can be stopped later.
 * Music changes in a task that fades the playlist out before starting it again, and a new change
 * or a stop first kills the task in progress.
 */
#include "arcade/sudoku/kit/players.h"

#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "engine/engine.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "ui/buttons.h"

namespace nook::arcade::sudoku {
namespace {

constexpr char kSoundKey[] = "sound_enabled";
constexpr char kMusicKey[] = "music_enabled";

constexpr int kFadeSteps = 5;
constexpr float kFadeStepSeconds = 0.1f;

}  // namespace

bool Sound::IsEnabled() const { return engine().store().GetBool(kSoundKey, true); }

void Sound::SetEnabled(bool enabled) {
  engine().store().SetBool(kSoundKey, enabled);
  if (!enabled) StopLooping();
}

void Sound::Play(std::string_view clip, float volume) const {
  if (IsEnabled()) PlaySound(clip, volume);
}

void Sound::PlayButton() const { Play(ui::kTapSound); }

void Sound::PlayLooping(std::string clip, float volume) {
  looping_ = std::move(clip);
  Play(looping_, volume);
}

void Sound::StopLooping() {
  // The name is cleared as it is handed over, so a second call finds nothing to stop.
  if (!looping_.empty()) engine().audio().Stop(std::exchange(looping_, {}));
}

bool Music::IsEnabled() const { return engine().store().GetBool(kMusicKey, true); }

void Music::SetEnabled(bool enabled, bool update_music) {
  engine().store().SetBool(kMusicKey, enabled);
  if (!update_music) return;
  if (enabled) {
    Play();
  } else {
    Stop();
  }
}

void Music::Play(Type type) {
  if (type == Type::None || (type == current_type_ && playing_)) return;
  current_type_ = type;
  changing_.Kill();
  changing_ = Run(ChangeMusic());
}

void Music::Stop() {
  changing_.Kill();
  playing_ = false;
  engine().audio().SetPlaylistVolume(0);
}

Step Music::ChangeMusic() {
  Audio& audio = engine().audio();
  const float loudness = audio.playlist_volume();
  // From a loudness of 1 the steps are 0.8, 0.6, 0.4, 0.2 and 0, a tenth of a second apart.
  for (int step = kFadeSteps - 1; step >= 0; --step) {
    audio.SetPlaylistVolume(loudness * static_cast<float>(step) / kFadeSteps);
    co_await Wait(kFadeStepSeconds);
  }
  // The switch is read after the fade, so music that was turned off meanwhile stays silent.
  playing_ = IsEnabled();
  if (!playing_) co_return;
  Volumes::StartMusic();
  audio.SetPlaylistVolume(StaticDatas::GetMusicVolume());
}

}  // namespace nook::arcade::sudoku
