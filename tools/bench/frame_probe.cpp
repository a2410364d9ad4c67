// Preloaded into a program, this writes a byte to its standard output for each frame that it shows.

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(void* renderer) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  if (write(STDOUT_FILENO, ".", 1) != 1) _exit(1);
}
