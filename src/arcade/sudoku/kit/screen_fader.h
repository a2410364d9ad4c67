#pragma once

#include <string>

#include "ui/dialog.h"

namespace nook::arcade::sudoku {

/// The remote configuration: six short texts, fetched and stored under their own keys.
struct GTil {
  /// Fetches from the address "remoteConfigUrl" of app.json, if it has one. The request ends with
  /// `owner`, and whatever goes wrong with it leaves the stored values as they are.
  static void Init(Node& owner);
};

/// A veil that fades the whole screen out and in. It also starts the remote configuration fetch.
class ScreenFader : public Node {
 public:
  ScreenFader();

  void FadeOut(Action on_complete = {});
  void FadeIn(Action on_complete = {});
  void GotoScene(const std::string& scene);

 protected:
  void OnStart() override { GTil::Init(*this); }

 private:
  ui::Scrim& veil_;
};

}  // namespace nook::arcade::sudoku
