/*
 * Waits for the C key, then takes one picture at the end of the frame and saves it as a PNG.
 */
#include "core/services/screen_shot_manager.h"

#include <filesystem>

#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/platform/png.h"
#include "engine/services/calendar.h"
#include "engine/services/user_files.h"

namespace nook {
namespace {

// The hour is not padded: 09:07:02 on 5 March 2024 gives "Screenshot_20240305_90702.png".
std::string FileNameAt(DateTime time) {
  return fmt::format("Screenshot_{:04}{:02}{:02}_{}{:02}{:02}.png", time.year(), time.month(),
                     time.day(), time.hour(), time.minute(), time.second());
}

}  // namespace

ScreenShotManager::ScreenShotManager() {
  Log::Info("{}", engine().files().folder());
  Listen(engine().input().letter_pressed, [this](const std::string& letter) {
    if (letter != "c" || pending_.running()) return;
    // Late, so that the picture shows the finished frame.
    pending_ = EachFrameLate([this](float) {
      // The task would run on each frame; ending it first makes it a single shot and lets the next
      // key press through.
      pending_.Kill();
      TakeScreenShotCo();
    });
  });
}

void ScreenShotManager::TakeScreenShotCo() {
  const std::filesystem::path folder = engine().files().folder();
  // Steps out of the data folder by text alone: "/a/data" leads to "/a/Screenshot_...".
  const auto path = (folder / ".." / FileNameAt(engine().calendar().Now())).lexically_normal();
  if (SavePng(CapturePicture(engine()), path.string())) Log::Info("Screen Shot Captured");
}

}  // namespace nook
