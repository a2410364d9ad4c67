/*
 * Turns a recipe's notes into mono samples and packs samples into the bytes of a WAV file.
 * Synthesise renders each note into its own buffer, shapes it and adds it to one mix, which the
 * later steps rewrite in place. Their order matters: the echo lengthens the mix, a loop then folds
 * that tail over its start, and the level is set after both because they change the peaks. No
 * state outlives a call, so the same recipe gives the same samples.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace nook::sounds {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRoomTailSeconds = 1.2;
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kHighestPeak = 0.8;
constexpr float kSilence = 1.0f / 8192;

size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// The factor by which a gliding note's frequency changes from one sample to the next.
double GlidePerSample(const Note& note, size_t count) {
  // The count-th root of the whole ratio makes the glide even in pitch: from 220 to 440 Hz, the
  // middle of the note is at about 311 Hz.
  return std::pow(note.to_hz / note.from_hz, 1.0 / static_cast<double>(count));
}

void AddPartial(const Note& note, const Partial& partial, Samples& out) {
  // The higher end of the glide bounds the whole note; above half the sample rate a sine would
  // fold back as a false lower tone.
  if (std::max(note.from_hz, note.to_hz) * partial.ratio > kSampleRate / 2.0) return;
  const double glide = GlidePerSample(note, out.size());
  const double fall = std::exp(-partial.decay / static_cast<double>(out.size()));
  double step = kTurn * note.from_hz * partial.ratio / kSampleRate;
  double gain = partial.gain;
  double phase = 0;
  for (float& sample : out) {
    sample += static_cast<float>(gain) * std::sin(static_cast<float>(phase));
    // Dropping a turn once phase has passed one keeps it small, so the cast to float stays precise
    // in long notes.
    phase += phase > kTurn ? step - kTurn : step;
    step *= glide;
    gain *= fall;
  }
}

// White noise through a band-pass filter that follows the note.
void AddNoise(const Note& note, Samples& out) {
  constexpr double kDamping = 0.7;
  const double glide = GlidePerSample(note, out.size());
  double tuning = kTurn * note.from_hz / kSampleRate;
  double low = 0;
  double band = 0;
  uint32_t state = 1;
  for (float& sample : out) {
    state = state * 1664525 + 1013904223;
    const double white = state / (UINT32_MAX / 2.0) - 1;
    low += tuning * band;
    band += tuning * (white - low - kDamping * band);
    // Noise amplitude grows with the square root of the bandwidth, which follows tuning, so the
    // division keeps the level roughly even through a glide.
    sample += static_cast<float>(band / std::sqrt(tuning));
    tuning *= glide;
  }
}

// Fades the note in and out, so that it never starts or ends with a click.
void ApplyEnvelope(const Note& note, Samples& samples) {
  const auto count = static_cast<double>(samples.size());
  const double attack = note.instrument.attack * kSampleRate;
  const double release = note.instrument.release * count;
  double position = 0;
  for (float& sample : samples) {
    const double ramp = std::min({1.0, position / attack, (count - position) / release});
    // The cubic flattens both ends of the ramp: 0.25 becomes about 0.16, 0.5 stays 0.5.
    sample *= static_cast<float>(note.gain * ramp * ramp * (3 - 2 * ramp));
    ++position;
  }
}

void AddNote(const Note& note, Samples& mix) {
  Samples samples(SampleCount(note.length));
  for (const Partial& partial : note.instrument.partials) AddPartial(note, partial, samples);
  if (note.instrument.partials.empty()) AddNoise(note, samples);
  ApplyEnvelope(note, samples);
  const size_t start = SampleCount(note.start);
  mix.resize(std::max(mix.size(), start + samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
}

// A small reverberation: muffled echoes whose delays share no common divisor.
void AddRoom(double amount, Samples& mix) {
  constexpr float kFeedback = 0.74f;
  constexpr float kBrightness = 0.4f;
  constexpr size_t kDelays[] = {1031, 1327, 1523, 1801, 2053, 2311};
  const auto gain = static_cast<float>(amount / std::size(kDelays));
  // In 1.2 seconds the longest delay goes round about 23 times, and 0.74 to that power is about
  // 0.001.
  mix.resize(mix.size() + SampleCount(kRoomTailSeconds));
  // Each delay line is fed from this copy, since mix already holds the echoes of the lines before
  // it.
  const Samples dry = mix;
  for (const size_t delay : kDelays) {
    Samples line(delay);
    float muffled = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      float& slot = line[i % delay];
      // The slot still holds what was written delay samples ago, so it must be read before the
      // next line overwrites it.
      muffled += kBrightness * (slot - muffled);
      slot = dry[i] + kFeedback * muffled;
      mix[i] += gain * muffled;
    }
  }
}

// Lays whatever rings past the end of a loop over its beginning, so that the seam is not heard.
void WrapAround(size_t length, Samples& mix) {
  // With a length of 100, sample 250 lands on 50; a mix shorter than the loop is padded with
  // silence instead.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

// The root mean square of the loudest stretch, which follows how loud a short sound seems.
double Loudness(const Samples& samples) {
  const size_t window = SampleCount(kLoudnessWindowSeconds);
  double energy = 0;
  double highest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    highest = std::max(highest, energy);
  }
  // Dividing by the full window even for shorter sounds makes a brief click count as quieter than
  // its own mean.
  return std::sqrt(highest / static_cast<double>(window));
}

void SetLevel(double level_db, Samples& mix) {
  const auto [lowest, highest] = std::ranges::minmax(mix);
  const double wanted = std::pow(10, level_db / 20) / Loudness(mix);
  // The peak limit wins over the wanted level: with a peak of 0.5 the gain stops at 1.6.
  const auto gain = static_cast<float>(std::min(wanted, kHighestPeak / std::max(-lowest, highest)));
  for (float& sample : mix) sample *= gain;
}

void AppendLittleEndian(std::string& bytes, size_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
  Samples mix;
  for (const Note& note : recipe.notes) AddNote(note, mix);
  if (recipe.room > 0) AddRoom(recipe.room, mix);
  // A loop must keep its exact length, so only sounds that play once lose their quiet end.
  const bool loops = recipe.loop_seconds > 0;
  if (loops) WrapAround(SampleCount(recipe.loop_seconds), mix);
  SetLevel(recipe.level_db, mix);
  while (!loops && !mix.empty() && std::abs(mix.back()) < kSilence) mix.pop_back();
  return mix;
}

std::string EncodeWav(const Samples& samples) {
  constexpr size_t kSampleBytes = 2;
  constexpr size_t kHeaderBytesAfterSize = 36;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + samples.size() * kSampleBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // size of the format chunk
  AppendLittleEndian(bytes, 1, 2);   // uncompressed
  AppendLittleEndian(bytes, 1, 2);   // channels
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(bytes, kSampleBytes, 2);
  AppendLittleEndian(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, samples.size() * kSampleBytes, 4);
  for (const float sample : samples) {
    // Samples must lie within -1 to 1, as nothing is clamped here; the cast turns negatives into
    // two's complement, -1 becoming 0xFFFF.
    AppendLittleEndian(bytes, static_cast<uint16_t>(std::lround(sample * INT16_MAX)), 2);
  }
  return bytes;
}

}  // namespace nook::sounds
