/*
 * Measures what each engine frame costs in processor time and sums that up as JSON. A tick runs
 * the engine, builds the draw list if asked and needed, and appends one entry to the list of
 * frames. Both ways of reading the list empty it, so each entry is handed out once, either in a
 * report or singly.
 */
#include "playtest/frame_meter.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/graphics/canvas.h"

namespace nook::playtest {
namespace {

// A service of the engine, so that it keeps its glyphs between frames and goes with the fonts.
struct MeterCanvas {
  explicit MeterCanvas(Engine& engine) : canvas(engine.fonts()) {}
  Canvas canvas;
};

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// The processor time that this thread has used.
double ThreadMilliseconds() {
  // Time spent asleep or waiting does not count. The clock belongs to the calling thread, so only
  // the difference of two readings on the same thread means anything.
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

void FrameMeter::Tick(Engine& engine, float seconds, bool draws) {
  const double start = ThreadMilliseconds();
  engine.Tick(seconds);
  const bool drawn = draws && engine.NeedsDraw();
  if (drawn) DrawFrame(engine, engine.Service<MeterCanvas>().canvas);
  frames_.push_back({ThreadMilliseconds() - start, drawn});
}

Json FrameMeter::Report() {
  const std::vector<Frame> frames = TakeFrames();
  return Json::Object({{"frames", Count(frames)},
                       {"drawn", static_cast<int>(std::ranges::count_if(frames, &Frame::drawn))},
                       {"cpu_p99_ms", Rounded(Percentile(frames, 99))},
                       {"cpu_max_ms", Rounded(Percentile(frames, 100))},
                       {"rss_mb", Rounded(ResidentMegabytes())}});
}

std::vector<FrameMeter::Frame> FrameMeter::TakeFrames() { return std::exchange(frames_, {}); }

double Percentile(std::vector<FrameMeter::Frame> frames, int percent) {
  if (frames.empty()) return 0;
  std::ranges::sort(frames, {}, &FrameMeter::Frame::milliseconds);
  // Nearest rank, counted from 0: for 200 frames, 99 percent gives 19799 / 100 = 197, the 198th
  // smallest, and 100 percent gives 199, the largest. `percent` must lie from 1 to 100 for the
  // index to stay within the list.
  return frames[(frames.size() * percent - 1) / 100].milliseconds;
}

double ResidentMegabytes() {
  double total_pages = 0;
  double resident_pages = 0;
  // Both numbers are in pages, and the first is read only to get past it. If the file cannot be
  // opened, the result is 0.
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace nook::playtest
