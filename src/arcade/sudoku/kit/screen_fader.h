#pragma once

#include <string>

#include "engine/engine.h"
#include "ui/dialog.h"

namespace nook::arcade::sudoku {

/// A veil that fades the whole screen out and in. It lies over the scenes, so that one which it
/// has faded out is followed by one that fades in.
class ScreenFader : public ui::Scrim, public Singleton<ScreenFader> {
 public:
  ScreenFader();

  void FadeOut(Action on_complete = {});
  void FadeIn(Action on_complete = {});
  void GotoScene(const std::string& scene);

 private:
  void Fade(float opacity, Action on_complete);

  bool faded_out_ = false;
};

}  // namespace nook::arcade::sudoku
