/*
 * Starts a child process with its standard error tied to a pipe, which the parent reads line by
 * line. The constructor forks, and Become replaces the child with the wanted program. Whoever owns
 * the object may signal it and wait for it; otherwise the destructor kills and reaps it.
 */
#include "soak/real_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "soak/trial.h"

namespace nook::soak {
namespace {

[[noreturn]] void Become(std::vector<std::string> command, std::vector<std::string> environment) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // putenv keeps the pointer itself, so these strings must live until execv.
  for (std::string& setting : environment) putenv(setting.data());
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  execv(words.front(), words.data());
  std::perror(words.front());
  _exit(EXIT_FAILURE);
}

}  // namespace

std::string BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

RealProgram::RealProgram(const std::vector<std::string>& command,
                         const std::vector<std::string>& environment) {
  int ends[2];
  process_ = pipe2(ends, O_CLOEXEC) == 0 ? fork() : -1;
  if (process_ < 0) throw Failure("cannot start a process");
  if (process_ == 0) {
    // The copy made by dup2 lacks the close-on-exec flag, so it alone outlives execv.
    dup2(ends[1], STDERR_FILENO);
    Become(command, environment);
  }
  // While the parent held this end, reading would never come to an end.
  close(ends[1]);
  log_ = ends[0];
}

RealProgram::~RealProgram() {
  if (process_ > 0) {
    Signal(SIGKILL);
    Finish();
  }
  close(log_);
}

std::optional<std::string> RealProgram::ReadLine() {
  size_t end = 0;
  while ((end = unread_.find('\n')) == std::string::npos) {
    char buffer[4096];
    const ssize_t count = read(log_, buffer, sizeof buffer);
    // A last line without a line break is dropped.
    if (count <= 0) return std::nullopt;
    unread_.append(buffer, count);
  }
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

void RealProgram::Signal(int number) const { kill(process_, number); }

int RealProgram::Finish() {
  int status = 0;
  // Setting 0 keeps the destructor from waiting twice.
  waitpid(std::exchange(process_, 0), &status, 0);
  return status;
}

}  // namespace nook::soak
