// Preloaded into a program, this ends it once its first frame is out, so that the program's running
// time is its time to the first frame.

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  _exit(0);
}
