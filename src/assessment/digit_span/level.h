#pragma once

#include <string>
#include <vector>

#include "core/kits/string_table.h"

namespace nook::assessment {

inline constexpr char kDigitSpanFile[] = "levels/assessment/digit_span.json";

/// The digit strings of both runs. Each row of a table is one digit harder than the one before.
struct ForwardBackwardNumber {
  /// Of the forward run, then of the backward run.
  std::vector<std::string> instructions;
  int row = 0;
  /// The most scored items that a run can have.
  int column = 0;
  StringTable tableForward;
  StringTable tableBack;

  static ForwardBackwardNumber FromJson(const Json& json);

  const StringTable& table(bool backward) const { return backward ? tableBack : tableForward; }
  const std::string& GetWordAtIndex(bool backward, int rowIndex, int columnIndex) const {
    return table(backward).At(columnIndex, rowIndex);
  }
  const std::string& GetInstruction(bool backward) const { return instructions[backward ? 1 : 0]; }
};

}  // namespace nook::assessment
