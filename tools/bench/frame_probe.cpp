// Preloaded into a program, this writes a byte to its standard output for each frame that it shows.
//
// It can also act and look, counting frames from 1:
//   FRAME_PROBE_TAPS="FRAME:X,Y;..."   a tap with the left button at (X, Y) in pixels, at that
//   frame FRAME_PROBE_SHOTS="FRAME;..."      a picture of that frame, as
//   FRAME_PROBE_FOLDER/FRAME.ppm

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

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

// Whether the list in that variable holds an entry for the frame, and the text after its colon.
bool Listed(const char* variable, long frame, std::string* rest = nullptr) {
  const char* list = std::getenv(variable);
  for (const char* at = list; at != nullptr && *at != '\0';) {
    char* end = nullptr;
    const long listed = std::strtol(at, &end, 10);
    if (end == at) return false;
    const char* next = std::strchr(end, ';');
    if (listed == frame) {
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

void Tap(const std::string& place) {
  int x = 0;
  int y = 0;
  if (std::sscanf(place.c_str(), "%d,%d", &x, &y) != 2) return;
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.button.type = type;
    event.button.timestamp = SDL_GetTicks();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Next<decltype(SDL_PushEvent)>("SDL_PushEvent")(&event);
  }
}

// What the renderer is about to show, as a binary PPM.
void Shoot(SDL_Renderer* renderer, long frame) {
  int width = 0;
  int height = 0;
  Next<decltype(SDL_GetRendererOutputSize)>("SDL_GetRendererOutputSize")(renderer, &width, &height);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
  if (Next<decltype(SDL_RenderReadPixels)>("SDL_RenderReadPixels")(
          renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3) != 0) {
    return;
  }
  const char* folder = std::getenv("FRAME_PROBE_FOLDER");
  const std::string path =
      std::string(folder ? folder : ".") + "/" + std::to_string(frame) + ".ppm";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    std::fwrite(pixels.data(), 1, pixels.size(), file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static long frame = 0;
  ++frame;
  if (Listed("FRAME_PROBE_SHOTS", frame)) Shoot(renderer, frame);
  Next<decltype(SDL_RenderPresent)>("SDL_RenderPresent")(renderer);
  if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
  if (std::string place; Listed("FRAME_PROBE_TAPS", frame, &place)) Tap(place);
}
