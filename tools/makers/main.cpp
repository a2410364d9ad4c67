// make_levels: runs level makers and writes their output into the source tree's data folder.

#include <exception>

#include "engine/base/lists.h"
#include "makers/maker.h"

namespace nook::makers {
namespace {

// Each letter shifts the sum by a factor of 131, so order counts: "ab" gives 97 * 131 + 98 =
// 12805. Overflow wraps, as the type is unsigned. Changing the formula changes the random numbers
// of every maker.
uint64_t SeedOf(std::string_view name) {
  uint64_t seed = 0;
  for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
  return seed;
}

int PrintUsage() {
  fmt::print(stderr, "usage: make_levels [--out DIR] (--all | NAME...)\nmakers:");
  for (const Maker* maker : Maker::All()) fmt::print(stderr, " {}", maker->name);
  fmt::print(stderr, "\n");
  return 2;
}

bool Run(const Maker& maker, const std::string& output_folder) {
  try {
    // Each maker gets a workshop of its own, so its random numbers do not depend on which makers
    // ran before it.
    Workshop workshop(SOURCE_DIR, output_folder, SeedOf(maker.name));
    maker.make(workshop);
    fmt::print("made {}\n", maker.name);
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} failed: {}\n", maker.name, error.what());
    return false;
  }
}

int Main(std::vector<std::string> names) {
  std::string output_folder = SOURCE_DIR "/data";
  // The option is recognised only in first place and with a folder after it.
  if (names.size() >= 2 && names[0] == "--out") {
    output_folder = names[1];
    names.erase(names.begin(), names.begin() + 2);
  }
  const bool all = Has(names, "--all");
  std::vector<const Maker*> chosen;
  for (const Maker* maker : Maker::All()) {
    if (all || Has(names, maker->name)) chosen.push_back(maker);
  }
  // Each maker is chosen at most once, so an unknown or repeated name leaves fewer makers than
  // names. With --all, other names are ignored.
  if (chosen.empty() || (!all && chosen.size() != names.size())) return PrintUsage();

  bool succeeded = true;
  // Run stands before `succeeded` so that the remaining makers still run after one has failed.
  for (const Maker* maker : chosen) succeeded = Run(*maker, output_folder) && succeeded;
  return succeeded ? 0 : 1;
}

}  // namespace
}  // namespace nook::makers

int main(int argc, char** argv) { return nook::makers::Main({argv + 1, argv + argc}); }
