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
  struct Frame {
    double milliseconds = 0;
    bool drawn = false;
  };

  /// With `draws`, a frame in which something changed also builds its draw list.
  void Tick(Engine& engine, float seconds, bool draws);
  /// `frames`, `drawn`, `cpu_p99_ms`, `cpu_max_ms` and `rss_mb`, since the last report.
  Json Report();
  /// The same frames one by one, in place of a report.
  std::vector<Frame> TakeFrames();

 private:
  std::vector<Frame> frames_;
};

/// The time that `percent` of the frames stay within; 0 when there are none.
double Percentile(std::vector<FrameMeter::Frame> frames, int percent);
double ResidentMegabytes();

}  // namespace nook::playtest
