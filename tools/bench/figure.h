#pragma once

#include <chrono>
#include <string>

namespace nook::playtest {

/// One row of the table.
struct Figure {
  std::string what;
  double value = 0;
  std::string unit;
  /// The value should stay under this, or reach it if more is better.
  double aim = 0;
  std::string remark{};
  bool more_is_better = false;
};

void PrintHeading();
void Print(const Figure& figure);

/// Wall time since it was made.
class Stopwatch {
 public:
  double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

}  // namespace nook::playtest
