// Preloaded into the program that the soak kills, this is its bad luck: it sends SIGKILL in the
// middle of a save, at the file operation with the number SOAK_KILL_AT. In the real program's
// window it also writes "frame" to the log before each frame, and spares the drawing.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWindowWidth = 270;
constexpr int kWindowHeight = 480;
constexpr int kTimesShown = 3;

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

unsigned Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtoul(value, nullptr, 10) : 0;
}

bool IsTimeToDie() {
  static unsigned operations = 0;
  return ++operations == Setting("SOAK_KILL_AT");
}

}  // namespace

extern "C" {

// The smallest window is the quickest to draw without a graphics card.
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int, int, Uint32 flags) {
  return Next<decltype(SDL_CreateWindow)>("SDL_CreateWindow")(title, x, y, kWindowWidth,
                                                              kWindowHeight, flags);
}

// After its first frames the program takes its window for minimised, and so spares the drawing.
Uint32 SDL_GetWindowFlags(SDL_Window* /*window*/) {
  static int times_asked = 0;
  return ++times_asked > kTimesShown ? SDL_WINDOW_MINIMIZED : SDL_WINDOW_SHOWN;
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  if (Next<decltype(SDL_WaitEventTimeout)>("SDL_WaitEventTimeout")(event, timeout) != 0) return 1;
  std::fputs("frame\n", stderr);
  return 0;
}

ssize_t write(int file, const void* bytes, size_t count) {
  const bool is_save = file > STDERR_FILENO && lseek(file, 0, SEEK_CUR) >= 0;
  const bool dies = is_save && IsTimeToDie();
  const ssize_t written = Next<decltype(write)>("write")(file, bytes, dies ? count / 2 : count);
  if (dies) raise(SIGKILL);
  return written;
}

int rename(const char* from, const char* to) noexcept {
  if (IsTimeToDie()) raise(SIGKILL);
  const int result = Next<decltype(rename)>("rename")(from, to);
  if (IsTimeToDie()) raise(SIGKILL);
  return result;
}

}  // extern "C"
