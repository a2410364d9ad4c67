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

double ResidentMegabytes() {
  double total_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void FrameMeter::Tick(Engine& engine, float seconds, bool draws) {
  const double start = ThreadMilliseconds();
  engine.Tick(seconds);
  if (draws && engine.NeedsDraw()) {
    DrawFrame(engine, engine.Service<MeterCanvas>().canvas);
    ++drawn_;
  }
  milliseconds_.push_back(ThreadMilliseconds() - start);
}

Json FrameMeter::Report() {
  std::vector<double> sorted = std::exchange(milliseconds_, {});
  const int frames = Count(sorted);
  if (sorted.empty()) sorted.push_back(0);
  std::ranges::sort(sorted);
  return Json::Object({{"frames", frames},
                       {"drawn", std::exchange(drawn_, 0)},
                       {"cpu_p99_ms", Rounded(sorted[(sorted.size() * 99 - 1) / 100])},
                       {"cpu_max_ms", Rounded(sorted.back())},
                       {"rss_mb", Rounded(ResidentMegabytes())}});
}

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace nook::playtest
