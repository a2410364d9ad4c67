// Preloaded into a program, this writes a byte to its standard output for each frame that it shows.
//
// It can also act and look, counting frames from 1:
//   FRAME_PROBE_TAPS="FRAME:X,Y;..."   a tap with the left button at (X, Y) in pixels, at that
//   frame FRAME_PROBE_SHOTS="FRAME;..."      a picture of that frame, as
//   FRAME_PROBE_FOLDER/FRAME.ppm

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

Uint32 first_frame = 0;

// Whether the list in that variable holds an entry for the number, and the text after its colon.
bool Listed(const char* variable, long number, std::string* rest = nullptr) {
  const char* list = std::getenv(variable);
  for (const char* at = list; at != nullptr && *at != '\0';) {
    char* end = nullptr;
    const long listed = std::strtol(at, &end, 10);
    if (end == at) return false;
    const char* next = std::strchr(end, ';');
    if (listed == number) {
      if (rest != nullptr && *end == ':') {
        const char* stop = next != nullptr ? next : end + std::strlen(end);
        rest->assign(static_cast<const char*>(end) + 1, stop);
      }
      return true;
    }
    at = next ? next + 1 : nullptr;
  }
  return false;
}

constexpr Uint32 kDragMilliseconds = 250;
constexpr Uint32 kMillisecondsBetweenMoves = 16;

void Push(Uint32 type, int x, int y) {
  SDL_Event event{};
  if (type == SDL_MOUSEMOTION) {
    event.motion.type = type;
    event.motion.timestamp = SDL_GetTicks();
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.type = type;
    event.button.timestamp = SDL_GetTicks();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  Next<decltype(SDL_PushEvent)>("SDL_PushEvent")(&event);
}

// A finger on its way from one place to another.
struct Drag {
  bool active = false;
  Uint32 start = 0;
  Uint32 last_move = 0;
  int from_x = 0;
  int from_y = 0;
  int to_x = 0;
  int to_y = 0;

  void Begin(int x, int y, int x2, int y2) {
    *this = {true, SDL_GetTicks(), SDL_GetTicks(), x, y, x2, y2};
    Push(SDL_MOUSEBUTTONDOWN, x, y);
  }

  void Follow() {
    const Uint32 now = SDL_GetTicks();
    if (!active || now - last_move < kMillisecondsBetweenMoves) return;
    last_move = now;
    const float along = std::min(1.0f, static_cast<float>(now - start) / kDragMilliseconds);
    const int x = from_x + static_cast<int>(along * static_cast<float>(to_x - from_x));
    const int y = from_y + static_cast<int>(along * static_cast<float>(to_y - from_y));
    Push(SDL_MOUSEMOTION, x, y);
    if (along < 1) return;
    Push(SDL_MOUSEBUTTONUP, x, y);
    active = false;
  }
};

Drag finger;

void PressBack() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.key.type = type;
    event.key.timestamp = SDL_GetTicks();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Next<decltype(SDL_PushEvent)>("SDL_PushEvent")(&event);
  }
}

// Reads whole numbers parted by one character each, as in "1,2>3,4", and gives how many it read.
int ReadNumbers(const std::string& text, int (&numbers)[4]) {
  const char* at = text.c_str();
  int count = 0;
  while (count < 4) {
    char* end = nullptr;
    const long value = std::strtol(at, &end, 10);
    if (end == at) break;
    numbers[count++] = static_cast<int>(value);
    if (*end == '\0') break;
    at = end + 1;
  }
  return count;
}

void Tap(const std::string& place) {
  if (place == "back") return PressBack();
  int numbers[4] = {};
  const int count = ReadNumbers(place, numbers);
  const auto [x, y, x2, y2] = numbers;
  if (count == 4) return finger.Begin(x, y, x2, y2);
  if (count != 2) return;
  Push(SDL_MOUSEBUTTONDOWN, x, y);
  Push(SDL_MOUSEBUTTONUP, x, y);
}

std::string InFolder(const std::string& name) {
  const char* folder = std::getenv("FRAME_PROBE_FOLDER");
  return std::string(folder ? folder : ".") + "/" + name;
}

void TellSize(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  Next<decltype(SDL_GetRendererOutputSize)>("SDL_GetRendererOutputSize")(renderer, &width, &height);
  if (std::getenv("FRAME_PROBE_FOLDER") == nullptr) return;
  if (FILE* file = std::fopen(InFolder("size").c_str(), "w")) {
    std::fprintf(file, "%d %d\n", width, height);
    std::fclose(file);
  }
}

// What the renderer is about to show, as a binary PPM.
void Shoot(SDL_Renderer* renderer, const std::string& name) {
  int width = 0;
  int height = 0;
  Next<decltype(SDL_GetRendererOutputSize)>("SDL_GetRendererOutputSize")(renderer, &width, &height);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
  if (Next<decltype(SDL_RenderReadPixels)>("SDL_RenderReadPixels")(
          renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3) != 0) {
    return;
  }
  if (FILE* file = std::fopen(InFolder(name + ".ppm").c_str(), "wb")) {
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::fwrite(pixels.data(), 1, pixels.size(), file);
    std::fclose(file);
  }
}

// Counts a frame, and takes its picture if asked to, around `show`.
template <class Showing>
void Show(SDL_Renderer* renderer, Showing show) {
  static long frame = 0;
  ++frame;
  const char* shots = std::getenv("FRAME_PROBE_SHOTS");
  if (shots != nullptr && std::strcmp(shots, "last") == 0) {
    Shoot(renderer, "last");
  } else if (Listed("FRAME_PROBE_SHOTS", frame)) {
    Shoot(renderer, std::to_string(frame));
  }
  show();
  if (first_frame == 0) {
    first_frame = std::max<Uint32>(SDL_GetTicks(), 1);
    TellSize(renderer);
  }
  if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  Show(renderer, [renderer] { Next<decltype(SDL_RenderPresent)>("SDL_RenderPresent")(renderer); });
}

// Where the window keeps its last frame, a frame is shown by a flush and a copy, without a swap.
int SDL_RenderFlush(SDL_Renderer* renderer) {
  int status = 0;
  Show(renderer, [&] { status = Next<decltype(SDL_RenderFlush)>("SDL_RenderFlush")(renderer); });
  return status;
}

// The program waits here between frames, and also while nothing moves.
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static long tapped_up_to = 0;
  if (first_frame != 0) {
    const long second = (SDL_GetTicks() - first_frame) / 1000;
    for (; tapped_up_to < second; ++tapped_up_to) {
      if (std::string place; Listed("FRAME_PROBE_TAPS", tapped_up_to + 1, &place)) Tap(place);
    }
    finger.Follow();
  }
  return Next<decltype(SDL_WaitEventTimeout)>("SDL_WaitEventTimeout")(event, timeout);
}

}  // extern "C"
