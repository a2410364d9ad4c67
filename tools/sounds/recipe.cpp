/*
 * Turns the text of a recipe into a list of timed notes and a few global settings. ParseRecipe
 * feeds the lines to ParseLine in order, which either changes a setting or passes a phrase to
 * AddPhrase; that one lays out the chords in time, and AddChord and Frequency turn their names
 * into pitches. The length of a beat carries over from line to line, so the order of lines
 * matters.
 */
#include "sounds/recipe.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace nook::sounds {
namespace {

Instrument FindInstrument(const std::string& name) {
  const std::vector<Instrument> instruments = {
      {"bell", 0.003, 0.3, {{1, 1, 4}, {2, 0.3, 6}, {3.01, 0.12, 9}, {4.2, 0.05, 14}}},
      {"marimba", 0.002, 0.3, {{1, 1, 5}, {4, 0.22, 18}, {9.2, 0.04, 40}}},
      {"pluck", 0.004, 0.3, {{1, 1, 4}, {2, 0.45, 6}, {3, 0.22, 9}, {4, 0.1, 13}}},
      {"keys", 0.008, 0.4, {{1, 1, 3}, {2, 0.25, 5}, {3, 0.06, 8}}},
      {"pad", 0.7, 0.45, {{0.998, 0.6, 0.3}, {1.002, 0.6, 0.3}, {2.001, 0.18, 0.6}}},
      {"bass", 0.02, 0.4, {{1, 1, 1.5}, {2, 0.35, 2.5}, {3, 0.1, 4}}},
      {"wood", 0.001, 0.3, {{1, 1, 7}, {2.57, 0.4, 12}, {4.1, 0.15, 20}}},
      {"bubble", 0.004, 0.5, {{1, 1, 2.5}}},
      {"beep", 0.004, 0.15, {{1, 1, 0}, {2, 0.12, 0}}},
      {"air", 0.02, 0.8, {}},
  };
  for (const Instrument& instrument : instruments) {
    if (instrument.name == name) return instrument;
  }
  throw std::runtime_error("unknown instrument " + name);
}

// "A4", "F#3" or "Bb5" in equal temperament.
double Frequency(const std::string& note) {
  // The position of a letter is its distance from C in semitones, with spaces for the black keys:
  // C is 0, E is 4, F is 5, A is 9.
  const std::string scale = "C D EF G A B";
  const size_t letter = note.size() < 2 ? std::string::npos : scale.find(note[0]);
  if (letter == std::string::npos) throw std::runtime_error("bad note " + note);
  const int accidental = static_cast<int>(note[1] == '#') - static_cast<int>(note[1] == 'b');
  const int octave = std::stoi(note.substr(accidental == 0 ? 1 : 2));
  constexpr int kA4 = 57;
  // A4 gives 4 * 12 + 9 = 57. F#3 gives 36 + 5 + 1 = 42, which is 15 semitones lower, or about 185
  // Hz.
  const int semitone = octave * 12 + static_cast<int>(letter) + accidental;
  return 440 * std::exp2((semitone - kA4) / 12.0);
}

// Adds the notes of a word such as "C4+E4" (together) or "C4>C5" (a glide).
void AddChord(const std::string& chord, Note note, Recipe& recipe) {
  std::istringstream names(chord);
  for (std::string name; std::getline(names, name, '+');) {
    const size_t glide = name.find('>');
    // `note` is a copy in which only the pitches change, so the notes of a chord share their
    // start, length and gain.
    note.from_hz = Frequency(name.substr(0, glide));
    note.to_hz = glide == std::string::npos ? note.from_hz : Frequency(name.substr(glide + 1));
    recipe.notes.push_back(note);
  }
}

void AddPhrase(const Instrument& instrument, std::istream& words, double beat, Recipe& recipe) {
  std::map<std::string, double> options = {
      {"at", 0}, {"step", 0.1}, {"hold", 0.3}, {"gain", 1}, {"repeat", 1}};
  std::vector<std::string> chords;
  // The whole line is read before any note is made, so options may stand before, between or after
  // the chords, and hold for all of them. Bars are skipped.
  for (std::string word; words >> word;) {
    if (const size_t equals = word.find('='); equals != std::string::npos) {
      const auto option = options.find(word.substr(0, equals));
      if (option == options.end()) throw std::runtime_error("unknown option " + word);
      option->second = std::stod(word.substr(equals + 1));
    } else if (word != "|") {
      chords.push_back(word);
    }
  }
  Note note{instrument, options["at"] * beat, options["hold"] * beat, options["gain"], 0, 0};
  for (int pass = 0; pass < options["repeat"]; ++pass) {
    for (const std::string& chord : chords) {
      if (chord != "-") AddChord(chord, note, recipe);
      // A rest "-" moves the time on too. The start is not reset between passes, so with at=1,
      // step=0.5, repeat=2 and two chords they begin at beats 1, 1.5, 2 and 2.5.
      note.start += options["step"] * beat;
    }
  }
}

double ReadNumber(std::istream& words) {
  double number = 0;
  if (!(words >> number)) throw std::runtime_error("a number is missing");
  return number;
}

void ParseLine(const std::string& line, double& beat, Recipe& recipe) {
  std::istringstream words(line);
  std::string first;
  if (!(words >> first) || first[0] == '#') return;
  if (first == "tempo") {
    // Applies only to the lines below it. A tempo of 120 makes a beat 0.5 seconds, and a later
    // "loop 16" then lasts 8 seconds.
    beat = 60 / ReadNumber(words);
  } else if (first == "loop") {
    recipe.loop_seconds = ReadNumber(words) * beat;
  } else if (first == "level") {
    recipe.level_db = ReadNumber(words);
  } else if (first == "room") {
    recipe.room = ReadNumber(words);
  } else {
    // Any other first word is taken for an instrument, so a misspelt setting is reported as an
    // unknown one.
    AddPhrase(FindInstrument(first), words, beat, recipe);
  }
}

}  // namespace

Recipe ParseRecipe(const std::string& text) {
  Recipe recipe;
  // Until a tempo is given, a beat lasts one second.
  double beat = 1;
  std::istringstream lines(text);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      ParseLine(line, beat, recipe);
    } catch (const std::exception& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  if (recipe.notes.empty()) throw std::runtime_error("no notes");
  return recipe;
}

}  // namespace nook::sounds
