/*
 * Takes the program from its arguments to its exit code. The arguments become engine options, the
 * engine is built from these, the app is installed and launched on it, and the window's run
 * supplies the code. A standard exception from any of these steps reaches main, which prints it as
 * one line and reports failure.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/engine.h"
#include "engine/platform/locale.h"
#include "engine/platform/window.h"
#include "engine/services/user_files.h"

namespace nook {
namespace {

Json ReadConfig(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  Require(text.has_value(), "cannot read {}", path);
  return Within(path, [&] {
    Json config = Json::Parse(*text);
    Require(config.is_object(), "expected an object");
    return config;
  });
}

EngineOptions OptionsFor(const CommandLine& line) {
  EngineOptions options;
  Require(options.assets.Exists("app.json") && options.assets.Exists("fonts/main.ttf"),
          "the game's files are missing from {}; \"make run\" puts them there",
          options.assets.folder());
  if (!line.config_file.empty()) options.config = ReadConfig(line.config_file);
  // A locale from the config file wins; the device's own only fills the gap.
  if (options.config.Find("deviceLocale") == nullptr)
    options.config.Set("deviceLocale", DeviceLocale());
  options.user_folder = line.user_folder.empty() ? DefaultUserFolder() : line.user_folder;
  options.seed = std::chrono::system_clock::now().time_since_epoch().count();
  options.for_player = true;
  return options;
}

int Run(const CommandLine& line) {
  if (line.help) {
    fmt::print("{}", kUsage);
    return EXIT_SUCCESS;
  }
  if (line.version) {
    fmt::print("Mindnook {}\n", MINDNOOK_VERSION);
    return EXIT_SUCCESS;
  }
  // Help and version have returned by now, so both work even where the game's files are missing.
  Engine engine(OptionsFor(line));
  InstallApp(engine);
  LaunchApp(engine);
  return RunInWindow(engine);
}

}  // namespace
}  // namespace nook

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return nook::Run(nook::CommandLine::Parse(arguments));
  } catch (const std::exception& error) {
    fmt::print(stderr, "mindnook: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
