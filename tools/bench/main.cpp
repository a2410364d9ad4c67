// bench: prints the figures for speed and memory beside their aims.
//
//   bench                    the whole table
//   bench GROUP...           some of it: memory, playtest, busy, frames, start, still, moving,
//                            motion, pictures
//   bench --each [NAME...]   the frame times of each game and tour, or of those named

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "bench/figure.h"
#include "bench/measures.h"
#include "engine/base/lists.h"

namespace nook::playtest {
namespace {

struct Measure {
  std::string_view name;
  void (*run)();
};

constexpr Measure kMeasures[] = {
    {"memory", MeasureMemory},        {"playtest", MeasurePlaytestSpeed},
    {"busy", MeasureBusyFrame},       {"frames", MeasureFrames},
    {"start", MeasureStart},          {"still", MeasureStillScreen},
    {"moving", MeasureMovingScreens}, {"motion", MeasureFullMotion},
    {"pictures", MeasurePictures}};

void Run(const std::vector<std::string>& arguments) {
  if (!arguments.empty() && arguments.front() == "--each") {
    return ListFrames({arguments.begin() + 1, arguments.end()});
  }
  for (const std::string& name : arguments) {
    Require(std::ranges::count(kMeasures, name, &Measure::name) > 0,
            "there is no group of figures \"{}\"", name);
  }
  PrintHeading();
  for (const Measure& measure : kMeasures) {
    if (arguments.empty() || Has(arguments, measure.name)) measure.run();
  }
}

}  // namespace
}  // namespace nook::playtest

int main(int argc, char** argv) {
  try {
    nook::playtest::Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
