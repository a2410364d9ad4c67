/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, throwing at the
 * first one it cannot use; when an option is repeated, its last value counts.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <stdexcept>

namespace nook {

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Moves `i` on to the option's value, so the loop does not read that as an option.
    const auto value = [&] {
      ++i;
      if (i < arguments.size() && !arguments[i].empty()) return arguments[i];
      throw std::invalid_argument(fmt::format("{} needs a value (see --help)", option));
    };
    if (option == "--help") {
      line.help = true;
    } else if (option == "--version") {
      line.version = true;
    } else if (option == "--data") {
      line.user_folder = value();
    } else if (option == "--config") {
      line.config_file = value();
    } else {
      throw std::invalid_argument(fmt::format("unknown option {} (see --help)", option));
    }
  }
  return line;
}

}  // namespace nook
