// A frame drawn only where it changed must look like the same frame drawn whole. Two real windows
// show the same screens in motion, frame by frame: one keeps its frame, the other draws each whole.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "bench/figure.h"
#include "bench/measures.h"
#include "engine/frame.h"
#include "engine/graphics/canvas.h"
#include "engine/platform/owned.h"
#include "engine/platform/png.h"
#include "engine/platform/renderer.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"

namespace nook::playtest {
namespace {

// The driver and both windows take this size, which keeps the two pictures equally large, as
// DifferenceBetween needs. The taps and drags below are not in these pixels: their y goes up to
// 1500, past the 921 here.
constexpr Vec2 kSize{518, 921};
// A texture and the window may round a blend or an edge that passes through pixel centres
// differently, by a step of one in a channel. Stale or missing drawing differs by far more.
constexpr int kNoticeable = 3;

// `what` ends up in the text of a first fault, as in "in TRIVIA, frame 12: ...", and `play` runs
// once on a fresh driver.
struct Scenario {
  std::string what;
  std::function<void(Driver&)> play;
};

std::vector<Scenario> Scenarios() {
  // The inner lambda outlives this function but copies only the pointer, so `game` has to be a
  // string that lasts, such as the literals passed below.
  const auto open_and_solve = [](const char* game) {
    return [game](Driver& driver) {
      driver.Open(game, 0);
      driver.Wait(3);
      driver.Solve();
      driver.Wait(2);
    };
  };
  return {
      {"main menu, an offer closing and a scroll",
       [](Driver& driver) {
         driver.Start(kMainMenuScene);
         driver.Wait(1.5f);
         // Closes the offer first, so that the drags after it act on the menu.
         driver.Key(Key::kBack);
         driver.Wait(1);
         driver.Drag(Vec2{540, 1500}, Vec2{540, 500});
         driver.Wait(1.5f);
         driver.Drag(Vec2{540, 500}, Vec2{540, 1500});
         driver.Wait(1.5f);
       }},
      {"FRANTIC TALLY's start and first squares",
       [](Driver& driver) {
         driver.Open("FRANTIC TALLY", 0);
         driver.Wait(3);
         for (float x : {540.0f, 300.0f, 540.0f}) {
           driver.Tap(Vec2{x, 1300});
           driver.Wait(1);
         }
       }},
      {"TRIVIA", open_and_solve("TRIVIA")},
      {"LINE PUZZLES", open_and_solve("LINE PUZZLES")},
      {"WATER SORT", open_and_solve("WATER SORT")},
  };
}

// The caller owns the window; Comparison hands it to an Owned, which destroys it.
SDL_Window* OpenWindow(const char* title) {
  SDL_Window* window = SDL_CreateWindow(title, 0, 0, static_cast<int>(kSize.x),
                                        static_cast<int>(kSize.y), SDL_WINDOW_SHOWN);
  if (window == nullptr) throw Failure(fmt::format("cannot open a window: {}", SDL_GetError()));
  return window;
}

// Where two pictures differ, and by how much at most in any channel.
struct Difference {
  PixelBox box;
  int pixels = 0;
  int most = 0;
};

// Both pictures must have the same size, as the bounds come from `one` alone. The box starts
// inside out, so that the first unlike pixel replaces it: at 10,20 it becomes 10,20 to 11,21.
// Without any unlike pixel it stays inside out, so Compare calls this only when the pixels differ.
Difference DifferenceBetween(const Picture& one, const Picture& other) {
  Difference difference{.box = {one.width, one.height, 0, 0}};
  for (int y = 0; y < one.height; ++y) {
    for (int x = 0; x < one.width; ++x) {
      const Pixel a = one.at(x, y);
      const Pixel b = other.at(x, y);
      if (a == b) continue;
      difference.box = difference.box.Joined({x, y, x + 1, y + 1});
      ++difference.pixels;
      // The largest step in a single channel counts, not the sum: 10,20,30 against 12,20,29 gives
      // 2.
      for (auto [p, q] : {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}})
        difference.most = std::max(difference.most, std::abs(p - q));
    }
  }
  return difference;
}

// Each frame of the driver goes to both windows.
class Comparison {
 public:
  explicit Comparison(Engine& engine)
      : kept_canvas_(engine.fonts()), whole_canvas_(engine.fonts()) {}

  // Draws one state of the engine twice, with no tick in between, so that any difference comes
  // from the way of drawing and not from motion.
  void Compare(Engine& engine, const std::string& what) {
    kept_.Present(DrawFrame(engine, kept_canvas_), kept_canvas_.atlas(), &kept_picture_);
    // Without this the second renderer would keep its last frame as the first does, and there
    // would be no whole drawing to compare with.
    whole_.ForgetFrame();
    whole_.Present(DrawFrame(engine, whole_canvas_), whole_canvas_.atlas(), &whole_picture_);
    ++frames_;
    if (kept_picture_.pixels == whole_picture_.pixels) return;
    const Difference difference = DifferenceBetween(kept_picture_, whole_picture_);
    // Counts every unlike frame, the faults among them, and so does the maximum below.
    // MeasurePictures subtracts: 7 unlike with 2 faults leave 5 off by rounding.
    ++unlike_;
    most_ = std::max(most_, difference.most);
    // A largest step of 1 or 2 is let pass as rounding; 3 is a fault.
    if (difference.most < kNoticeable) return;
    // Only the first fault is described and saved, while later ones just raise the count. The
    // frame number in the text starts at 1, because frames_ has already been raised.
    if (faults_++ == 0) {
      const PixelBox box = difference.box;
      first_fault_ = fmt::format("in {}, frame {}: {} pixels within {},{} {}x{}", what, frames_,
                                 difference.pixels, box.left, box.top, box.width(), box.height());
      if (!SavePng(kept_picture_, "unlike-kept.png") ||
          !SavePng(whole_picture_, "unlike-whole.png"))
        first_fault_ += ", whose pictures could not be saved";
    }
  }

  int frames() const { return frames_; }
  int unlike() const { return unlike_; }
  int faults() const { return faults_; }
  int most() const { return most_; }
  const std::string& first_fault() const { return first_fault_; }

 private:
  // The order of these members matters. Each renderer is built from its window's pointer, so the
  // windows come first, and as members are destroyed in reverse, the renderers go before their
  // windows.
  Owned<SDL_Window, SDL_DestroyWindow> kept_window_{OpenWindow("Kept")};
  Owned<SDL_Window, SDL_DestroyWindow> whole_window_{OpenWindow("Whole")};
  Renderer kept_{kept_window_.get()};
  Renderer whole_{whole_window_.get()};
  Canvas kept_canvas_;
  Canvas whole_canvas_;
  Picture kept_picture_;
  Picture whole_picture_;
  int frames_ = 0;
  int unlike_ = 0;
  int faults_ = 0;
  int most_ = 0;
  std::string first_fault_;
};

}  // namespace

// Sums the counts over all scenarios. Driver and Comparison live for one turn of the loop, so
// their windows are closed before SDL's video part is shut down.
void MeasurePictures() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("cannot reach a display");
  int frames = 0;
  int unlike = 0;
  int faults = 0;
  int most = 0;
  std::string first_fault;
  const std::vector<Scenario> scenarios = Scenarios();
  for (const Scenario& scenario : scenarios) {
    Driver driver({.size = kSize});
    Comparison comparison(driver.engine());
    // Has to be set before the scenario plays. It moves the engine on first and compares
    // afterwards, so each frame shows the state just reached.
    driver.tick = [&](Engine& engine, float seconds) {
      engine.Tick(seconds);
      comparison.Compare(engine, scenario.what);
    };
    scenario.play(driver);
    frames += comparison.frames();
    unlike += comparison.unlike();
    faults += comparison.faults();
    most = std::max(most, comparison.most());
    // Keeps the text of the earliest scenario with a fault; those after it still add to the
    // counts.
    if (first_fault.empty()) first_fault = comparison.first_fault();
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  Print({"Frames unlike the same drawn whole", static_cast<double>(faults), "", 1,
         first_fault.empty()
             ? fmt::format("of {} in {} screens in motion", frames, scenarios.size())
             : "first " + first_fault});
  Print({"  frames off by a rounding step", static_cast<double>(unlike - faults), "", 1,
         fmt::format("at most {} in a channel", most)});
}

}  // namespace nook::playtest
