#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "playtest/driver.h"
#include "playtest/frame_meter.h"

namespace nook::playtest {

/// Runs the commands of a playtest script; tools/playtest/README.md lists them.
class Script {
 public:
  using Printer = std::function<void(const std::string& line)>;

  Script(const DriverOptions& options, Printer print);

  /// Runs one line, which may be empty or a # comment. Throws a Failure if the command fails.
  void Run(std::string_view line);
  /// Shows it lines that are still to come. Frames are drawn only once `stats` has been sighted.
  void Preview(std::string_view lines);

  Driver& driver() { return driver_; }

 private:
  class Arguments;

  bool RunSetUp(const std::string& command, Arguments& arguments);
  bool RunPlay(const std::string& command, Arguments& arguments);
  bool RunReport(const std::string& command, Arguments& arguments);

  Driver driver_;
  Printer print_;
  Random monkey_random_;
  FrameMeter meter_;
  bool draws_ = false;
};

}  // namespace nook::playtest
