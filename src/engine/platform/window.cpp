/*
 * Runs the engine inside an SDL window. Each round of MainLoop::Run handles the events gathered
 * while the last round slept, ticks the engine, draws if something needs it, and then sleeps on
 * SDL's event queue until the next frame or event. Mouse, key and text events become InputEvents
 * in canvas coordinates and are posted to the engine's input; the remaining ones quit, pause or
 * redraw. Positions go from window points to pixels to canvas, so the window's size has to be
 * followed before events are handled. Failures to open the window end as exceptions that
 * RunInWindow turns into an exit status.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/frame_rate.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/platform/renderer.h"

namespace nook {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Type = InputEvent::Type;

constexpr const char* kTitle = "Mindnook";
constexpr float kShareOfDesktop = 0.9f;
constexpr int kFallbackDesktopHeight = 1080;
constexpr int kLeastWidth = 270;
constexpr int kLeastHeight = 480;
constexpr int kFallbackRefreshRate = 60;
// The longest sleep when nothing moves: the engine still ticks about four times a second.
constexpr milliseconds kIdleTick{250};
// SDL stamps its events in milliseconds.
constexpr float kSecondsPerTimestamp = 0.001f;

// Reads SDL's last error, so call it straight after the call that failed, before another SDL call
// can replace the message.
[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// SDL's video and event systems. They also turn SIGTERM and SIGINT into a quit event.
class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");
    SDL_DisableScreenSaver();
    // SDL may start with text input on. KeyEvent and FollowFocus both read that state, so it has
    // to begin as off, with no field in focus.
    SDL_StopTextInput();
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool IsUnseen() {
  // Needs the video system running, as the driver's name is null before that. A driver asked for
  // by hint or environment is accepted, even an unseen one.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") &&
         SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

SDL_Window* OpenWindow() {
  if (IsUnseen()) throw std::runtime_error("cannot open a window: there is no display");
  // If the call below fails, the rectangle keeps this fallback height.
  SDL_Rect desktop{0, 0, 0, kFallbackDesktopHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A usable height of 1080 asks for 972, which is then held between the least window height and
  // the canvas's own.
  const float height =
      std::clamp<float>(desktop.h * kShareOfDesktop, kLeastHeight, kMinCanvasHeight);
  // The width follows from the height, so the window opens in the proportions of the canvas at its
  // least height.
  const float width = std::round(height * kCanvasWidth / kMinCanvasHeight);
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(width), static_cast<int>(height),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  return window;
}

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::kBack;
    default:
      // SDL's codes for letters are their lower-case ASCII characters, which lets KeyEvent turn
      // the code into text with a cast.
      return code >= SDLK_a && code <= SDLK_z ? Key::kLetter : Key::kNone;
  }
}

// The digit or minus that a key stands for, if any.
std::optional<char> NumberCharacterOf(SDL_Keycode code) {
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<char>(code);
  // On the keypad SDL numbers 1 to 9 in sequence and puts 0 after 9, so 0 needs a line of its own.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<char>('1' + (code - SDLK_KP_1));
  if (code == SDLK_KP_0) return '0';
  if (code == SDLK_MINUS || code == SDLK_KP_MINUS) return '-';
  return std::nullopt;
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
  // A field with a keypad of its own turns text input off, but a real keyboard should still work.
  const std::optional<char> typed = NumberCharacterOf(event.keysym.sym);
  // With text input on, the same key press also arrives as SDL_TEXTINPUT. Digits then fall through
  // to KeyOf, which gives kNone, so that they aren't entered twice.
  if (typed && SDL_IsTextInputActive() == SDL_FALSE) {
    return InputEvent{.type = Type::kText, .text = std::string(1, *typed)};
  }
  const Key key = KeyOf(event.keysym.sym);
  // Holding down Enter, Back or a letter counts once, while Backspace, Delete and the arrows go on
  // repeating.
  const bool acts_once = key == Key::kEnter || key == Key::kBack || key == Key::kLetter;
  if (key == Key::kNone || (acts_once && event.repeat != 0)) return std::nullopt;
  // One character for a letter, and an empty string for the other keys.
  const std::string letter(key == Key::kLetter ? 1 : 0, static_cast<char>(event.keysym.sym));
  return InputEvent{.type = Type::kKey, .key = key, .text = letter};
}

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

// The window and the loop that feeds the engine from it.
class MainLoop {
 public:
  explicit MainLoop(Engine& engine)
      : engine_(engine),
        canvas_(engine.fonts()),
        url_opener_(engine.url_opened.Connect(OpenInBrowser)) {}

  void Run() {
    // The window stays hidden while the renderer is chosen, which may make it anew.
    SDL_ShowWindow(window_.get());
    Clock::time_point last_tick = Clock::now();
    while (!engine_.quit_requested()) {
      const Clock::time_point now = Clock::now();
      // Comes before the events, whose positions are converted with the scale and window size set
      // here.
      FollowWindowSize();
      // Takes the whole list and leaves events_ empty, ready for AwaitNextTick to fill again.
      for (const SDL_Event& event : std::exchange(events_, {})) HandleEvent(event);
      engine_.Tick(std::chrono::duration<float>(now - last_tick).count());
      last_tick = now;
      // Comes after the tick, which may have moved the focus.
      FollowFocus();
      const bool changed = WantsFrame();
      if (changed) renderer_.Present(DrawFrame(engine_, canvas_), canvas_.atlas());
      // What has just moved may move again, as a list that coasts in a paused game does.
      AwaitNextTick(now, changed || engine_.IsBusy() || engine_.quit_requested());
    }
  }

 private:
  bool WantsFrame() const {
    const bool hidden = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    // A minimized window isn't drawn, but the engine goes on ticking. A provisional canvas asks
    // for another frame even when the engine doesn't.
    return !hidden && (engine_.NeedsDraw() || canvas_.provisional());
  }

  // A little less than the display's period: its own wait then sets the pace, if it has one.
  Clock::duration FrameTime() const {
    // Zeroed, so that a failed query leaves the rate at 0 and the fallback of 60 applies.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshRate;
    // The target can only lower the rate: 30 on a 60 Hz display gives 30, and 120 still gives 60.
    if (const int target = FrameRate::Instance().target; target > 0) rate = std::min(rate, target);
    // At 60 Hz this is 16.67 - 1 = 15.67 ms.
    return Clock::duration(std::chrono::seconds(1)) / rate - milliseconds(1);
  }

  // Sleeps on the event queue rather than a timer, so that each event gets its true time.
  void AwaitNextTick(Clock::time_point last_tick, bool busy) {
    const Clock::time_point next_frame = last_tick + FrameTime();
    // Counted from the start of the tick, so the time spent on ticking and drawing comes off the
    // wait.
    Clock::time_point until = busy ? next_frame : last_tick + kIdleTick;
    SDL_Event event;
    // Once the time is past, the timeout is 0 and the loop only drains what is already queued.
    while (SDL_WaitEventTimeout(&event, MillisecondsUntil(until)) != 0) {
      // Movement without the left button held is dropped, so that a passing mouse doesn't wake an
      // idle game.
      const bool hover =
          event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) == 0;
      if (hover) continue;
      events_.push_back(event);
      // An event cuts an idle wait short, but no further than the next frame, so that events close
      // together share one tick.
      until = next_frame;
    }
  }

  static int MillisecondsUntil(Clock::time_point time) {
    // Rounded up, or the last fraction of a millisecond would be a wait of 0 and end the sleep
    // early. Never negative, which SDL would take as waiting without limit.
    return std::max(0,
                    static_cast<int>(std::chrono::ceil<milliseconds>(time - Clock::now()).count()));
  }

  void FollowWindowSize() {
    const Vec2 pixels = renderer_.PixelSize();
    if (pixels != engine_.window_size()) engine_.SetWindowSize(pixels);
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // On a high-density display a window 540 points wide may have 1080 pixels, which gives 2. The
    // lower bound of 1 avoids dividing by zero.
    pixels_per_point_ = pixels.x / std::max(width, 1);
  }

  // Brings up the system's keyboard or input method while a field wants it.
  void FollowFocus() {
    const bool wanted = engine_.input().WantsSystemKeyboard();
    // Acts only when the state changes, so the field's rectangle is handed over once, as text
    // input starts.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!wanted) {
      SDL_StopTextInput();
      return;
    }
    // Relies on there being a focused node whenever the system's keyboard is wanted. SDL expects
    // the rectangle in window points, hence the way from canvas to pixels to points.
    const Rect pixels = engine_.CanvasToPixels().Apply(engine_.input().focus()->WorldRect());
    const auto points = [this](float value) { return static_cast<int>(value / pixels_per_point_); };
    const SDL_Rect field{points(pixels.x), points(pixels.y), points(pixels.width),
                         points(pixels.height)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
  }

  void HandleEvent(const SDL_Event& event) {
    if (std::optional<InputEvent> input = ToInput(event)) {
      // How long ago the event happened, in seconds: one stamped 16 ms before now gets 0.016.
      input->age =
          static_cast<float>(SDL_GetTicks() - event.common.timestamp) * kSecondsPerTimestamp;
      engine_.input().Post(std::move(*input));
      return;
    }
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        return engine_.Quit();
      case SDL_APP_WILLENTERBACKGROUND:
        return EnterBackground();
      case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window);
      // Here only the contents of render targets are lost. On a device reset the textures are gone
      // as well, so the atlas has to be filled anew.
      case SDL_RENDER_TARGETS_RESET:
        renderer_.ForgetFrame();
        return engine_.Redraw();
      case SDL_RENDER_DEVICE_RESET:
        renderer_.ResetTextures();
        canvas_.atlas().Clear();
        return engine_.Redraw();
      default:
        return;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        return EnterBackground();
      // The system may have lost what the window showed although nothing in the game changed, so a
      // full redraw is forced.
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        renderer_.ShowWhole();
        return engine_.Redraw();
      default:
        return;
    }
  }

  void EnterBackground() {
    Input& input = engine_.input();
    // The release may never arrive once the window is away, so a press in progress is cancelled
    // first.
    if (input.held()) input.Post({.type = Type::kCancel, .position = input.position()});
    engine_.EnterBackground();
  }

  // SDL reports the first finger on a touch screen as the left mouse button.
  std::optional<InputEvent> ToInput(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return InputEvent{.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::kPress : Type::kRelease,
                          .position = ToCanvas(event.button.x, event.button.y)};
      case SDL_MOUSEMOTION:
        return InputEvent{.type = Type::kMove,
                          .position = ToCanvas(event.motion.x, event.motion.y)};
      case SDL_MOUSEWHEEL:
        // The position is asked of SDL separately, as this event is read only for its amount,
        // which may be a fraction of a step.
        return InputEvent{
            .type = Type::kWheel, .position = MousePosition(), .wheel = event.wheel.preciseY};
      case SDL_KEYDOWN:
        return KeyEvent(event.key);
      case SDL_TEXTINPUT:
        return InputEvent{.type = Type::kText, .text = event.text.text};
      default:
        return std::nullopt;
    }
  }

  Vec2 ToCanvas(int x, int y) const { return engine_.ToCanvas(Vec2{x, y} * pixels_per_point_); }

  Vec2 MousePosition() const {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return ToCanvas(x, y);
  }

  Engine& engine_;
  // The order of these members matters: SDL's video starts before the window opens, and the
  // renderer needs the window. Destruction runs the other way round.
  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_{OpenWindow()};
  Renderer renderer_{window_.get()};
  Canvas canvas_;
  Connection url_opener_;
  std::vector<SDL_Event> events_;
  float pixels_per_point_ = 1;
};

}  // namespace

int RunInWindow(Engine& engine) {
  int status = EXIT_SUCCESS;
  try {
    MainLoop(engine).Run();
    // The engine gives up when not even the main menu opens, and has logged why.
    if (engine.scenes().current() == nullptr) status = EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    status = EXIT_FAILURE;
  }
  // Runs after a failure too. The MainLoop above is a temporary, so its window and renderer are
  // already gone by now.
  engine.Shutdown();
  return status;
}

}  // namespace nook
