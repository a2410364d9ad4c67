#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace nook {

/// Level data, a table or a stored value is not what it must be. When one escapes a screen, the
/// engine logs it and returns to the main menu.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws a DataError with the formatted message unless `condition` holds.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> message, Args&&... args) {
  if (!condition) throw DataError(fmt::format(message, std::forward<Args>(args)...));
}

/// The result of `read()`. A DataError that escapes it gains `where` in front of its message.
template <class Read>
auto Within(std::string_view where, const Read& read) {
  try {
    return read();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", where, error.what()));
  }
}

}  // namespace nook
