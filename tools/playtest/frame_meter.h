#pragma once

#include <vector>

#include "engine/base/json.h"

namespace nook {
class Engine;
}

namespace nook::playtest {

/// Runs frames as the window would, short of handing triangles to a graphics card, and keeps the
/// processor time that each took.
class FrameMeter {
 public:
  /// With `draws`, a frame in which something changed also builds its draw list.
  void Tick(Engine& engine, float seconds, bool draws);
  /// `frames`, `drawn`, `cpu_p99_ms`, `cpu_max_ms` and `rss_mb`, since the last report.
  Json Report();

 private:
  std::vector<double> milliseconds_;
  int drawn_ = 0;
};

/// The processor time that this thread has used.
double ThreadMilliseconds();

}  // namespace nook::playtest
