#pragma once

#include <span>
#include <string>
#include <string_view>

namespace nook {

/// What the program was asked for when it was started.
struct CommandLine {
  /// Throws a std::invalid_argument that says what is wrong.
  static CommandLine Parse(std::span<const std::string_view> arguments);

  bool help = false;
  bool version = false;
  /// Empty when not given.
  std::string user_folder;
  std::string config_file;
};

inline constexpr std::string_view kUsage = R"(Usage: mindnook [OPTION]...
A collection of word, math, memory and logic games.

  --data DIR     keep settings and scores in DIR instead of your own data folder
  --config FILE  lay the settings of a JSON file over those of data/app.json
  --help         show this text
  --version      show the version

Set MINDNOOK_LOG to "info" or "debug" to see what the program does.
)";

}  // namespace nook
