// Preloaded into the real program, this is its player and its bad luck. It taps and drags at random
// (SOAK_SEED), writes "frame" to the log before each frame, and sends SIGKILL in the middle of a
// save, at the file operation with the number SOAK_KILL_AT.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWindowWidth = 270;
constexpr int kWindowHeight = 480;
// The ways out lie above this.
constexpr int kTopBarHeight = 56;
constexpr int kTimesShown = 3;
constexpr int kMillisecondsBetweenMoves = 25;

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

// Presses and releases by turns; one release in four is somewhere else, which makes a drag.
SDL_Event NextMove() {
  static unsigned seed = Setting("SOAK_SEED");
  static SDL_MouseButtonEvent finger{};
  const bool presses = finger.type != SDL_MOUSEBUTTONDOWN;
  if (presses || rand_r(&seed) % 4 == 0) {
    finger.x = rand_r(&seed) % kWindowWidth;
    finger.y = kTopBarHeight + rand_r(&seed) % (kWindowHeight - kTopBarHeight);
  }
  finger.type = presses ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  finger.button = SDL_BUTTON_LEFT;
  finger.timestamp = SDL_GetTicks();
  return {.button = finger};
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
  static Uint32 last_move = 0;
  if (Setting("SOAK_SEED") != 0 && SDL_GetTicks() - last_move >= kMillisecondsBetweenMoves) {
    last_move = SDL_GetTicks();
    *event = NextMove();
    return 1;
  }
  const int sleep = std::min(timeout, kMillisecondsBetweenMoves);
  if (Next<decltype(SDL_WaitEventTimeout)>("SDL_WaitEventTimeout")(event, sleep) != 0) return 1;
  if (sleep < timeout) return SDL_WaitEventTimeout(event, timeout - sleep);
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
