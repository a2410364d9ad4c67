// make_sound RECIPE OUTPUT.wav: the build runs this once for each recipe in data/audio.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sounds/synth.h"

namespace {

void MakeSound(const char* recipe_path, const char* wav_path) {
  std::ostringstream text;
  // Inserting an empty buffer also sets the fail state, so an empty recipe is reported just like a
  // missing one.
  if (!(text << std::ifstream(recipe_path).rdbuf())) throw std::runtime_error("cannot be read");
  using namespace nook::sounds;
  const std::string wav = EncodeWav(Synthesise(ParseRecipe(text.str())));
  // The flush brings a write error, such as a full disk, to light while the stream can still be
  // tested.
  if (!(std::ofstream(wav_path, std::ios::binary) << wav << std::flush)) {
    throw std::runtime_error(std::string("cannot write ") + wav_path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_sound RECIPE OUTPUT.wav\n", stderr);
    return 2;
  }
  try {
    MakeSound(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
}
