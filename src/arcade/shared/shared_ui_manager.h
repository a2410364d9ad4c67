#pragma once

#include <string>
#include <vector>

#include "arcade/shared/show_hidable.h"
#include "engine/engine.h"

namespace nook::arcade {

/// A message with up to three buttons, each of which hides it before it acts.
class PopUpPanel : public DialogPanel {
 public:
  struct ViewModel {
    struct Button {
      std::string Title;
      Action Callback;
    };

    std::string Title;
    std::string Message;
    std::vector<Button> Buttons;
  };

  PopUpPanel() : DialogPanel("", "", "") {}

  /// Throws a std::length_error, and changes nothing, when there are too many buttons.
  void SetViewModel(const ViewModel& model);
  void ShowAsConfirmation(std::string title, std::string message,
                          const std::function<void(bool)>& callback);
  void ShowAsInfo(std::string title, std::string message, Action on_close = {});

 private:
  void OnClickButton(const Action& callback);
};

/// Covers the change from one scene to another.
class LoadingPanel : public ShowHidable {
 public:
  LoadingPanel();

  /// At speed 1 it takes a second to come and a second to go.
  void SetSpeed(float speed) { SetAnimationSeconds(1 / speed); }
};

/// Says what the program keeps and shows. Either answer closes it, and neither is stored.
class ConsentPanel : public DialogPanel {
 public:
  ConsentPanel();
};

/// A pause with two ways on: back to the game, or to the main menu.
class PausePanel : public DialogPanel {
 public:
  PausePanel();

 private:
  static void OnClickMenuButton();
};

/// Asks for a rating in the store.
class RatingPopUp : public DialogPanel {
 public:
  RatingPopUp();

  /// Whether the player has yet to rate, and has played enough games since they were last asked.
  static bool Available();

 private:
  void OnClickLater();
};

/// Opens the program's store page.
class RatingButton : public ui::Button {
 public:
  /// `then` runs after each tap.
  explicit RatingButton(Action then = {});

  static bool Rated();
  static void OpenUrl();
};

/// The stored sound switch of the shared panels.
class AudioManager : public Singleton<AudioManager> {
 public:
  static bool IsSoundEnable();
  static void SetSoundEnable(bool enabled);

  Signal<bool> SoundStateChanged;
};

/// Shows that switch, and flips it.
class SoundButton : public ui::IconButton {
 public:
  SoundButton();
};

/// The panels that outlive the scenes. They are built when one of them is first needed.
class SharedUIManager : public Node, public Singleton<SharedUIManager> {
 public:
  SharedUIManager();

  ConsentPanel& consent_panel() const { return consent_panel_; }
  RatingPopUp& rating_pop_up() const { return rating_pop_up_; }
  PausePanel& pause_panel() const { return pause_panel_; }
  PopUpPanel& pop_up_panel() const { return pop_up_panel_; }

  /// Brings the loading panel in at that speed, loads the scene behind it, and takes it away.
  void LoadScene(const std::string& scene, float loading_screen_speed);
  /// Puts the pause panel away too.
  void LoadMainMenu();

 private:
  ConsentPanel& consent_panel_;
  RatingPopUp& rating_pop_up_;
  PausePanel& pause_panel_;
  PopUpPanel& pop_up_panel_;
  LoadingPanel& loading_panel_;
};

}  // namespace nook::arcade
