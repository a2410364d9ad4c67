/*
 * Checks the sound code at three levels: the mixer by counting non-silent samples, the name and
 * group bookkeeping of Audio, and the sound files themselves. The mixer is driven by hand through
 * Mix, so its tests need no sound device.
 */
#include "engine/services/audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/platform/sound_device.h"

namespace nook {
namespace {

// How many of the next `count` samples are not silent.
long AudibleSamples(Mixer& mixer, size_t count) {
  std::vector<float> out(count);
  mixer.Mix(out);
  return std::ranges::count_if(out, [](float sample) { return sample != 0; });
}

TEST(MixerTest, PitchShortensAnEffectAndMusicLoopsUntilStopped) {
  const Clip clip(100, 1000);
  Mixer mixer;
  mixer.Play({.clip = &clip, .group = "Sfx", .name = "tap", .pitch = 2});
  // At pitch 2 the 100 samples are read twice as fast and last 50; the rest of the 500 is silence.
  EXPECT_EQ(AudibleSamples(mixer, 500), 50);

  mixer.Play({.clip = &clip, .group = "", .name = "", .is_music = true});
  mixer.SetVolumes(0, 1);
  // The same 100 samples now fill 5000, so the clip has to loop fifty times without a gap.
  EXPECT_EQ(AudibleSamples(mixer, 5000), 5000);
  mixer.StopIf([](const Mixer::Voice& voice) { return voice.is_music; });
  EXPECT_LT(AudibleSamples(mixer, 5000), 1000);
}

TEST(AudioTest, KeepsTrackOfNamesWithAndWithoutADevice) {
  const Assets assets;
  for (const char* driver : {"dummy", "no such driver"}) {
    const LogCapture log;
    // SDL reads this variable when its audio starts, so it must be set before Audio is built.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio audio(assets, true);
    audio.Update(0);
    audio.Update(0);
    audio.SetPlaylistVolume(1);
    audio.StartPlaylist("Music_2");
    audio.Play("SFX", "Clock");
    audio.StopGroup("SFX");
    audio.Play("Sfx", "Kazoo");
    audio.Play("sfx", "Clock");
    EXPECT_EQ(audio.TimesPlayed("Clock"), 1);
    // The group of the first entry is accepted, so its unknown name is listed; in the second the
    // group itself is unknown and is listed instead.
    EXPECT_THAT(audio.unknown_sounds(), testing::ElementsAre("Kazoo", "sfx"));
  }
}

TEST(AudioTest, EverySoundIsAudibleAndUnclippedAndMusicIsLongAndSeamless) {
  for (const auto& recipe : std::filesystem::directory_iterator(Assets().PathOf("audio"))) {
    if (recipe.path().extension() != ".sound") continue;
    const std::string name = recipe.path().stem();
    SCOPED_TRACE(name);
    const Clip clip = LoadClip(Assets().PathOf("sounds/" + name + ".wav"));
    // The checks below read the maximum, the front and the back, which an empty clip does not
    // have.
    ASSERT_FALSE(clip.empty());
    EXPECT_GT(std::ranges::max(clip), 2000);
    EXPECT_LT(std::ranges::max(clip), 30000);
    EXPECT_LT(std::abs(clip.front() - clip.back()), 500) << "a click at the start or the seam";
    if (name.starts_with("Music_")) {
      EXPECT_GE(clip.size(), 30u * Mixer::kSampleRate);
    }
  }
}

}  // namespace
}  // namespace nook
