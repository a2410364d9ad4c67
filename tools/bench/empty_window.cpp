// The yardstick for the game: a bare SDL window.
//
//   empty_window                        shows one frame and ends, for the time to a first frame
//   empty_window WIDTH HEIGHT RATE      clears and draws 16 rectangles RATE times a second until
//                                       it is killed, for what a frame costs the system

#include <SDL.h>

#include <cstdlib>

namespace {

constexpr int kRectangles = 16;
constexpr int kSide = 40;

void DrawFrame(SDL_Renderer* renderer, Uint64 frame) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (int i = 0; i < kRectangles; ++i) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i * 16), 128, 200, 255);
    const SDL_Rect rect{static_cast<int>((frame * 3 + i * 29) % 400), 40 + i * 50, kSide, kSide};
    SDL_RenderFillRect(renderer, &rect);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  const bool redraws = argc == 4;
  const int width = redraws ? static_cast<int>(std::strtol(argv[1], nullptr, 10)) : 540;
  const int height = redraws ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 960;
  const double rate = redraws ? std::strtod(argv[3], nullptr) : 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) return 1;
  if (!redraws || rate <= 0) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Quit();
    return 0;
  }
  // On a steady beat, as the game keeps one, whatever vsync does.
  const Uint64 ticks_per_frame = static_cast<Uint64>(SDL_GetPerformanceFrequency() / rate);
  Uint64 next = SDL_GetPerformanceCounter();
  for (Uint64 frame = 0;; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) return 0;
    }
    DrawFrame(renderer, frame);
    next += ticks_per_frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now)
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
  }
}
