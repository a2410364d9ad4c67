/*
 * Fades a full-screen scrim around scene changes. GotoScene() loads the scene only when the
 * fade-out has completed, and the loaded signal then starts the fade-in.
 */
#include "arcade/sudoku/kit/screen_fader.h"

namespace nook::arcade::sudoku {
namespace {

constexpr float kFadeSeconds = 0.37f;

}  // namespace

ScreenFader::ScreenFader() : Scrim(ui::kBackdropTop) {
  SetOpacity(0);
  Listen(engine().scenes().loaded, [this](const std::string&) {
    if (faded_out_) FadeIn();
  });
}

void ScreenFader::FadeOut(Action on_complete) {
  faded_out_ = true;
  Fade(1, std::move(on_complete));
}

void ScreenFader::FadeIn(Action on_complete) {
  faded_out_ = false;
  Fade(0, std::move(on_complete));
}

void ScreenFader::GotoScene(const std::string& scene) {
  FadeOut([this, scene] { engine().scenes().Load(scene); });
}

void ScreenFader::Fade(float opacity, Action on_complete) {
  BringToFront();
  // Ends a fade still in progress, so that two never pull the opacity in opposite directions.
  KillTweens();
  FadeTo(opacity, kFadeSeconds).OnComplete(std::move(on_complete));
}

}  // namespace nook::arcade::sudoku
