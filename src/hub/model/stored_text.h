#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/calendar.h"

namespace nook {
class Store;
}

namespace nook::hub {

/// Stands for a date or a list that has never been stored.
inline constexpr char kUnset[] = "-1";

/// What a stored list of numbers must look like.
struct ListShape {
  int count = 0;
  int lowest = 0;
  int highest = std::numeric_limits<int>::max();
};

/// The comma-separated numbers stored under `key`. Nothing when there are none, or when they do not
/// have that shape, which is logged.
std::optional<std::vector<int>> ReadNumbers(const Store& store, std::string_view key,
                                            ListShape shape);
void WriteNumbers(Store& store, std::string_view key, const std::vector<int>& numbers);

/// A stored int, or `lowest` when it is missing or out of range.
int ReadInRange(const Store& store, std::string_view key, int lowest, int highest);

/// Midnight of the stored "yyyy-MM-dd", or `fallback` when there is no such date.
DateTime ReadDate(const Store& store, std::string_view key, DateTime fallback);
void WriteDate(Store& store, std::string_view key, DateTime date);

/// Logs that a stored value cannot be used.
void ReportDamaged(std::string_view key);

}  // namespace nook::hub
