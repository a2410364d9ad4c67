/*
 * Reads and writes ints, number lists and dates in the store and checks them on the way in. A
 * value that was never stored passes silently, while a damaged one is logged. Reading repairs
 * nothing, so a damaged value stays until the next write.
 */
#include "hub/model/stored_text.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/services/store.h"

namespace nook::hub {
namespace {

// One bad piece or a wrong count rejects the whole list. With a count of 3 and a highest of 2,
// "0,2,1" passes, while "0,3,1" and "0,2" do not.
std::optional<std::vector<int>> ParseNumbers(std::string_view text, ListShape shape) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, ',')) {
    const std::optional<int> number = ParseInt(piece);
    if (!number || *number < shape.lowest || *number > shape.highest) return std::nullopt;
    numbers.push_back(*number);
  }
  if (Count(numbers) != shape.count) return std::nullopt;
  return numbers;
}

}  // namespace

std::optional<std::vector<int>> ReadNumbers(const Store& store, std::string_view key,
                                            ListShape shape) {
  const std::string text = store.GetString(key, kUnset);
  if (text == kUnset) return std::nullopt;
  std::optional<std::vector<int>> numbers = ParseNumbers(text, shape);
  if (!numbers) ReportDamaged(key);
  return numbers;
}

void WriteNumbers(Store& store, std::string_view key, const std::vector<int>& numbers) {
  std::vector<std::string> pieces;
  for (const int number : numbers) pieces.push_back(std::to_string(number));
  store.SetString(key, Join(pieces, ","));
}

int ReadInRange(const Store& store, std::string_view key, int lowest, int highest) {
  // A missing value arrives as `lowest`, which is in range, so it is not reported.
  const int value = store.GetInt(key, lowest);
  if (value >= lowest && value <= highest) return value;
  ReportDamaged(key);
  return lowest;
}

DateTime ReadDate(const Store& store, std::string_view key, DateTime fallback) {
  const std::string text = store.GetString(key, kUnset);
  if (const std::optional<DateTime> date = DateTime::Parse(text)) return date->Date();
  // The marker for "never stored" also ends up here, but it is no damage and gets no warning.
  if (text != kUnset) ReportDamaged(key);
  return fallback;
}

void WriteDate(Store& store, std::string_view key, DateTime date) {
  store.SetString(key, date.ToDateString());
}

void ReportDamaged(std::string_view key) {
  Log::Warning("The stored value \"{}\" is damaged and reads as its default", key);
}

}  // namespace nook::hub
