#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace nook {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

/// The diagnostic log. Warnings and errors go to standard error; the environment variable
/// MINDNOOK_LOG, set to "info" or "debug", shows more.
struct Log {
  static void Write(LogLevel level, const std::string& message);

  template <class... Args>
  static void Debug(fmt::format_string<Args...> message, Args&&... args) {
    Write(LogLevel::kDebug, fmt::format(message, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> message, Args&&... args) {
    Write(LogLevel::kInfo, fmt::format(message, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> message, Args&&... args) {
    Write(LogLevel::kWarning, fmt::format(message, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> message, Args&&... args) {
    Write(LogLevel::kError, fmt::format(message, std::forward<Args>(args)...));
  }
};

/// While it lives, collects this thread's log lines of level info and above in place of standard
/// error. Captures may nest; each sees every line.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  /// Whether some line holds `text`.
  bool Contains(std::string_view text) const;
  /// The warnings and errors.
  std::vector<std::string> Problems() const;
  void Clear() { lines_.clear(); }

 private:
  friend struct Log;
  std::vector<Line> lines_;
};

}  // namespace nook
