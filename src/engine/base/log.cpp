/*
 * Sends log lines to standard error and to the captures alive on the calling thread. Each
 * LogCapture registers itself in a per-thread list on construction and leaves it on destruction,
 * and Log::Write walks that list.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace nook {
namespace {

// Holds plain pointers, so a capture must be destroyed on the thread that made it, or its entry
// would dangle.
thread_local std::vector<LogCapture*> captures;

LogLevel ShownLevel() {
  const char* setting = std::getenv("MINDNOOK_LOG");
  const std::string_view name = setting != nullptr ? setting : "";
  if (name == "debug") return LogLevel::kDebug;
  // Unset or unknown settings mean warnings and above.
  return name == "info" ? LogLevel::kInfo : LogLevel::kWarning;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  static constexpr std::array kNames = {"debug", "info", "warning", "error"};
  // Read once, at the first write; later changes to the environment have no effect.
  static const LogLevel shown = ShownLevel();
  if (level >= LogLevel::kInfo) {
    for (LogCapture* capture : captures) capture->lines_.push_back({level, message});
  }
  // A capture silences standard error unless the environment asked for info or debug.
  const bool asked_for = shown < LogLevel::kWarning;
  if (level >= shown && (captures.empty() || asked_for)) {
    std::fprintf(stderr, "%s: %s\n", kNames[static_cast<size_t>(level)], message.c_str());
  }
}

LogCapture::LogCapture() { captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(captures, this); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [text](const Line& line) {
    return line.message.find(text) != std::string::npos;
  });
}

std::vector<std::string> LogCapture::Problems() const {
  std::vector<std::string> problems;
  for (const Line& line : lines_) {
    if (line.level >= LogLevel::kWarning) problems.push_back(line.message);
  }
  return problems;
}

}  // namespace nook
