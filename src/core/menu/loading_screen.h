#pragma once

#include <string>

#include "ui/meters.h"
#include "ui/page.h"

namespace nook {

/// A page with a progress bar at its foot, which ends by loading a scene.
class LoadingPage : public ui::Page {
 protected:
  explicit LoadingPage(float initial_fill);

  /// The room above the bar.
  Node& showpiece() const { return showpiece_; }
  Step LoadScene(std::string scene);

 private:
  void ShowProgress(float progress);

  Node& showpiece_;
  Label& status_;
  ui::ProgressBar& bar_;
  Label& percentage_;
};

/// The start-up screen, which leads to the main menu.
class LoadingSceneController : public LoadingPage {
 public:
  LoadingSceneController();

 protected:
  void OnStart() override;

 private:
  /// Sets out for the main menu, which will open on its game list.
  void GoToLevel();
  Step LoadingLevel();
};

/// The screen between scenes: an interstitial, then the scene stored as "LoadSceneName".
class LoadingScreen : public LoadingPage {
 public:
  /// `emoji` and `title` say where the player is going.
  LoadingScreen(std::string emoji, std::string title);

 protected:
  void OnStart() override { Run(DisplayFullScreenAds()); }

 private:
  Step DisplayFullScreenAds();
  Step LoadingLevel();
};

}  // namespace nook
