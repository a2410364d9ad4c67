#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace nook::soak {

/// The folder of this tool, which also holds the game and the finger that is loaded into it.
std::string BuildFolder();

/// A running program, with no display and no sound, whose log is read as it is written.
class RealProgram {
 public:
  /// `environment` holds "NAME=value" texts.
  RealProgram(const std::vector<std::string>& command, const std::vector<std::string>& environment);
  RealProgram(const RealProgram&) = delete;
  RealProgram& operator=(const RealProgram&) = delete;
  ~RealProgram();

  /// Waits for the next line of the log. Nothing once the program has ended.
  std::optional<std::string> ReadLine();
  void Signal(int number) const;
  /// Waits for the end, and gives its status as waitpid does.
  int Finish();

 private:
  pid_t process_ = 0;
  int log_ = -1;
  std::string unread_;
};

}  // namespace nook::soak
