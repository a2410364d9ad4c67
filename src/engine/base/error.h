#pragma once

#include <fmt/core.h>

#include <stdexcept>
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

}  // namespace nook
