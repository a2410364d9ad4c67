/*
 * Fills the shared panels with their texts and actions, and keeps the sound and rating settings in
 * the store. SharedUIManager owns one of each panel and changes scenes behind the loading panel.
 * Buttons close their panel through Exit, which is harmless on a panel that is already leaving.
 * The sound switch is written to the store first and then announced by a signal, from which the
 * sound buttons take their icon.
 */
#include "arcade/shared/shared_ui_manager.h"

#include "core/helpers/numbers.h"
#include "engine/services/store.h"
#include "ui/ui.h"

namespace nook::arcade {
namespace {

using namespace ui;

constexpr int kMostPopUpButtons = 3;
constexpr float kMenuLoadingSpeed = 5;

constexpr char kSoundKey[] = "IsSoundEnable";
constexpr char kRatedKey[] = "Rated";
constexpr char kNextMinCountKey[] = "Rating_NEXT_MIN_COUNT";
constexpr char kTotalGameCountKey[] = "TOTAL_GAME_COUNT";
constexpr int kGamesBeforeFirstAsking = 5;
constexpr int kGamesBeforeAskingAgain = 50;

Store& Settings() { return Engine::Current().store(); }

const char* SoundIcon(bool enabled) { return enabled ? "volume_up" : "volume_off"; }

}  // namespace

// The count is checked before the dialog is touched. The first button also answers the back
// control and the last one gets the accent colour; a single button does both.
void PopUpPanel::SetViewModel(const ViewModel& model) {
  if (Count(model.Buttons) > kMostPopUpButtons) throw std::length_error("Too Many Buttons");
  dialog().SetTitle(model.Title);
  dialog().SetMessage(model.Message);
  dialog().buttons().DestroyChildren();
  for (const ViewModel::Button& button : model.Buttons) {
    // The callback is copied because the model may be a temporary, as it is in ShowAsInfo.
    const Action on_click = [this, callback = button.Callback] { OnClickButton(callback); };
    AddButton(button.Title, on_click, &button == &model.Buttons.back() ? kAction : kMist);
    if (&button == &model.Buttons.front()) dialog().OnBack(on_click);
  }
}

// The callback runs while the panel is still fading out. Showing this same panel from inside it
// would throw, because a leaving panel still counts as showing.
void PopUpPanel::OnClickButton(const Action& callback) {
  Exit();
  Call(callback);
}

// "No" comes first, so the back control reports false, as that button does.
void PopUpPanel::ShowAsConfirmation(std::string title, std::string message,
                                    const std::function<void(bool)>& callback) {
  const Action no = [callback] { Call(callback, false); };
  const Action yes = [callback] { Call(callback, true); };
  SetViewModel({std::move(title), std::move(message), {{"No", no}, {"Yes", yes}}});
  Show();
}

void PopUpPanel::ShowAsInfo(std::string title, std::string message, Action on_close) {
  SetViewModel({std::move(title), std::move(message), {{"Ok", std::move(on_close)}}});
  Show();
}

LoadingPanel::LoadingPanel() { Add<Scrim>(kBackdropTop).Add<Label>("Loading", kButtonText); }

ConsentPanel::ConsentPanel()
    : DialogPanel("👋", "Welcome to Mindnook",
                  "Your progress is kept on this device, and the games may show advertisements, "
                  "whichever you answer. Is that all right with you?") {
  const std::string privacy_url = engine().ConfigText("privacyPageUrl");
  // Without a configured address the dialog has no policy button.
  if (!privacy_url.empty()) {
    const Action open = [this, privacy_url] { engine().OpenUrl(privacy_url); };
    dialog().body().Add<Button>("Privacy policy", open, kMist, "open_in_new");
  }
  const Action close = [this] { Exit(); };
  AddButton("No", close, kMist).OnBack(close);
  AddButton("Yes", close);
}

PausePanel::PausePanel() : DialogPanel("☕", "Paused", "Take your time.") {
  AddButton("Menu", OnClickMenuButton, kMist);
  AddButton("Resume", [this] { Exit(); }).OnBack([this] { Exit(); });
}

void PausePanel::OnClickMenuButton() {
  Log::Info("Go to menu");
  SharedUIManager::Instance().LoadMainMenu();
}

RatingPopUp::RatingPopUp()
    : DialogPanel("⭐", "Enjoying Mindnook?", "A rating helps other players to find it.") {
  // Going back counts as "Later", so it puts off the next asking too.
  const Action later = [this] { OnClickLater(); };
  AddButton("Later", later, kMist).OnBack(later);
  dialog().buttons().Add<RatingButton>({.width = kFill}, [this] { Exit(); });
}

// The games played must exceed the stored threshold. With nothing stored the threshold is 5, so
// the sixth game is the first that lets the player be asked.
bool RatingPopUp::Available() {
  return !RatingButton::Rated() && Settings().GetInt(kNextMinCountKey, kGamesBeforeFirstAsking) <
                                       Settings().GetInt(kTotalGameCountKey);
}

void RatingPopUp::OnClickLater() {
  const int games = Settings().GetInt(kTotalGameCountKey);
  // After "Later" at 6 games the threshold is 56, so the next asking waits for game 57. The sum
  // saturates, because an overflow would make the threshold negative and bring the question back
  // at once.
  Settings().SetInt(kNextMinCountKey, SaturatedSum(games, kGamesBeforeAskingAgain));
  Exit();
}

RatingButton::RatingButton(Action then)
    : Button("Rate", [then = std::move(then)] {
        OpenUrl();
        Call(then);
      }) {}

bool RatingButton::Rated() { return Settings().GetBool(kRatedKey); }

void RatingButton::OpenUrl() {
  Engine& engine = Engine::Current();
  const std::string url = engine.ConfigText("storePageUrl");
  // The rating counts as given once the page has opened. With no address, or when opening fails,
  // the player can be asked again.
  if (!url.empty() && engine.OpenUrl(url)) Settings().SetBool(kRatedKey, true);
}

bool AudioManager::IsSoundEnable() { return Settings().GetBool(kSoundKey, true); }

void AudioManager::SetSoundEnable(bool enabled) {
  if (enabled == IsSoundEnable()) return;
  // Stored before the signal goes out, so a listener that reads IsSoundEnable gets the new value.
  Settings().SetBool(kSoundKey, enabled);
  Instance().SoundStateChanged.Emit(enabled);
}

SoundButton::SoundButton()
    : IconButton(SoundIcon(AudioManager::IsSoundEnable()),
                 [] { AudioManager::SetSoundEnable(!AudioManager::IsSoundEnable()); }) {
  // The icon follows the signal and not the button's own tap, so several sound buttons stay in
  // step.
  Listen(AudioManager::Instance().SoundStateChanged,
         [this](bool enabled) { SetIcon(SoundIcon(enabled)); });
}

// The loading panel is added last, which puts it in front of the other panels.
SharedUIManager::SharedUIManager()
    : consent_panel_(Add<ConsentPanel>()),
      rating_pop_up_(Add<RatingPopUp>()),
      pause_panel_(Add<PausePanel>()),
      pop_up_panel_(Add<PopUpPanel>()),
      loading_panel_(Add<LoadingPanel>()) {
  SetSize(kFill, kFill);
}

void SharedUIManager::LoadScene(const std::string& scene, float loading_screen_speed) {
  // A request made while another change is under way is dropped, even during the fade out, since
  // the panel counts as showing until that ends.
  if (loading_panel_.Showing()) return;
  // The speed must be set before Show, which reads the duration as its fade starts. Speed 5 gives
  // 1 / 5 = 0.2 seconds each way.
  loading_panel_.SetSpeed(loading_screen_speed);
  loading_panel_.Show(true, [this, scene] {
    engine().scenes().Load(scene);
    loading_panel_.Hide();
  });
}

void SharedUIManager::LoadMainMenu() {
  LoadScene(kMainMenuScene, kMenuLoadingSpeed);
  pause_panel_.Exit();
}

}  // namespace nook::arcade
