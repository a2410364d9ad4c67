#pragma once

#include <string>
#include <vector>

namespace nook::sounds {

/// One overtone of an instrument.
struct Partial {
  double ratio;  // to the note's frequency
  double gain;
  double decay;  // how many times it falls by a factor of e while the note lasts
};

/// A timbre: a sum of decaying sines or, without any, noise filtered around the note's frequency.
struct Instrument {
  std::string name;
  double attack;   // seconds
  double release;  // share of the note's length over which it fades out
  std::vector<Partial> partials;
};

/// One note. Times are seconds; the frequency glides from `from_hz` to `to_hz`.
struct Note {
  Instrument instrument;
  double start;
  double length;
  double gain;
  double from_hz;
  double to_hz;
};

/// A sound as written in a file of data/audio; that folder's README describes the format.
struct Recipe {
  std::vector<Note> notes;
  double level_db = -18;
  double room = 0;
  double loop_seconds = 0;  // 0 for a sound that plays once
};

/// Throws std::runtime_error, naming the line, when the text is not a recipe.
Recipe ParseRecipe(const std::string& text);

}  // namespace nook::sounds
