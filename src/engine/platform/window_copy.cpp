/*
 * Copies changed boxes of the back buffer to an X11 window through a GLX extension, looked up at
 * run time. For checks each condition in turn and returns null as soon as one fails, so an object
 * exists only where the copy function was found. Show then uses the display, window and function
 * pointer stored by For. Builds without X11 get a For that always returns null.
 */
#include "engine/platform/window_copy.h"

#include <SDL_syswm.h>

#include <string_view>

#include "engine/base/log.h"

namespace nook {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using CopySubBuffer = void (*)(Display* display, Window window, int x, int y, int width,
                               int height);
using QueryExtensions = const char* (*)(Display* display, int screen);
using GetString = const unsigned char* (*)(unsigned int name);
constexpr unsigned int kGlRenderer = 0x1F01;

// Mesa's renderers that run on the processor.
bool DrawnByProcessor() {
  // Needs a current GL context, which For checks first.
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get_string != nullptr ? get_string(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const std::string_view renderer(reinterpret_cast<const char*>(name));
  return renderer.find("llvmpipe") != std::string_view::npos ||
         renderer.find("softpipe") != std::string_view::npos ||
         renderer.find("Software") != std::string_view::npos;
}

bool Offers(Display* display, std::string_view extension) {
  const auto query =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* list = query != nullptr ? query(display, DefaultScreen(display)) : nullptr;
  if (list == nullptr) return false;
  // Compares whole names between spaces, so a longer name that merely contains the extension
  // doesn't match. For "A BC" it tries "A", drops two characters, tries "BC" and ends.
  for (std::string_view rest(list); !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == extension) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

std::unique_ptr<WindowCopy> WindowCopy::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL fills in the structure only if it already holds the version the program was built with.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  if (SDL_GL_GetCurrentContext() == nullptr || !DrawnByProcessor()) return nullptr;
  Display* display = info.info.x11.display;
  if (!Offers(display, "GLX_MESA_copy_sub_buffer")) return nullptr;
  void* const copy = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  if (copy == nullptr) return nullptr;
  return std::unique_ptr<WindowCopy>(new WindowCopy(display, info.info.x11.window, copy));
}

void WindowCopy::Show(const std::vector<PixelBox>& boxes, int height) const {
  const auto copy = reinterpret_cast<CopySubBuffer>(copy_);
  // GL counts rows from the bottom.
  for (const PixelBox& box : boxes) {
    // In a window 480 high, a box with its bottom at 100 starts at row 380.
    copy(static_cast<Display*>(display_), window_, box.left, height - box.bottom, box.width(),
         box.height());
  }
}

#else

// Only X11 offers the copy.
std::unique_ptr<WindowCopy> WindowCopy::For(SDL_Window* /*window*/) { return nullptr; }

void WindowCopy::Show(const std::vector<PixelBox>& /*boxes*/, int /*height*/) const {}

#endif

}  // namespace nook
