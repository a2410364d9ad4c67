/*
 * Prints measurements as rows of one table, in which the heading and the figures share a single
 * format so that the columns line up.
 */
#include "bench/figure.h"

#include <fmt/core.h>

#include <cstdio>

namespace nook::playtest {
namespace {

constexpr char kRow[] = "{:<44} {:>10}  {:<15} {:<7} {}\n";

}  // namespace

void PrintHeading() { fmt::print(kRow, "Figure", "Measured", "Aim", "", ""); }

void Print(const Figure& figure) {
  const bool under = figure.value < figure.aim;
  // An aim of 2 ms shows 1.53, an aim of 33 ms shows 21.
  const int decimals = figure.aim < 10 && !figure.unit.empty() ? 2 : 0;
  fmt::print(kRow, figure.what, fmt::format("{:.{}f} {:<2}", figure.value, decimals, figure.unit),
             fmt::format("{} {} {}", figure.more_is_better ? "at least" : "under", figure.aim,
                         figure.unit),
             under != figure.more_is_better ? "met" : "MISSED", figure.remark);
  // Flushed so that each row appears at once, even through a pipe.
  std::fflush(stdout);
}

}  // namespace nook::playtest
