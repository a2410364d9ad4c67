/*
 * Builds the opening screen of a game and the buttons for its modes. The constructor lays out the
 * page with an empty list, which AddMode then fills from the easiest mode on, and SetProgress
 * gives each button its figures. The buttons spin in whenever the screen is enabled, and
 * PlayButtonTween spins them out before it runs the chosen action.
 */
#include "arcade/shared/mode_screen.h"

#include "core/economy/wallet_bar.h"
#include "core/helpers/numbers.h"
#include "ui/ui.h"

namespace nook::arcade {
namespace {

using namespace ui;

constexpr std::array kRankPictures{"🌱", "🌿", "🌳", "🏔️"};
constexpr float kModeHeight = 216;
constexpr float kPictureSize = 220;
constexpr float kBarGap = 16;
constexpr float kChevronSize = 64;

}  // namespace

ModeButton::ModeButton(std::string_view name, int rank, Action action)
    : Pressable(kPaper, kCardRadius, Layout::Row(kWideGap, {kWideGap, 0})) {
  SetName(fmt::format("Mode{}", name));
  SetHeight(kModeHeight);
  SetAction(std::move(action));
  // With four pictures, rank 5 takes 5 % 4 = 1, the second one, while the badge still receives 5.
  face().Add<Badge>(kRankPictures[rank % kRankPictures.size()], rank);
  Node& details = face().AddColumn(kBarGap, {.width = kFill});
  Node& heading = details.AddRow(kGap);
  heading.Add<Label>({.width = kFill}, std::string(name), Left(OnPaper(kButtonText)));
  // The label stays blank until SetProgress is called.
  percentage_ = &heading.Add<Label>("", Soft(kNote));
  progress_ = &details.Add<ProgressBar>();
  face().Add<Icon>("chevron_right", kChevronSize, kSoftInk);
}

void ModeButton::SetProgress(int completed, int total) {
  // More completed than there are counts as complete: 12 of 10 is shown as 10 of 10.
  completed = std::min(completed, total);
  percentage_->SetText(fmt::format("{}%", Percentage(completed, total)));
  progress_->SetFill(Ratio(completed, total));
}

ModeScreen::ModeScreen(std::string emoji, std::string title, std::string rule) {
  auto& page = Add<Page>();
  page.Add<WalletBar>([this] { engine().scenes().Load(kMainMenuScene); });
  page.AddSpacer();
  page.Add<Emoji>({.align = Align::kCentre}, std::move(emoji), kPictureSize);
  page.Add<Label>(std::move(title), kTitle);
  page.Add<Label>(std::move(rule), kNote.WithColor(kSoftWhite));
  page.AddSpacer();
  list_ = &page.AddColumn(kWideGap);
  page.AddSpacer();
}

ModeButton& ModeScreen::AddMode(std::string_view name, Action action) {
  // The number of buttons already in the list becomes the new one's rank, so the first call gives
  // rank 0 and the order of calls sets the order of difficulty.
  return list_->Add<ModeButton>(name, Count(list_->children()), std::move(action));
}

void ModeScreen::PlayButtonTween(Action then) {
  EaseOut();
  for (Node* button : list_->children()) SpinOut(*button);
  // The wait lets the screen and its buttons finish leaving before `then` can replace the scene.
  AfterReal(hideTime, std::move(then));
}

void ModeScreen::OnEnable() {
  TweenContoller::OnEnable();
  for (Node* button : list_->children()) SpinIn(*button);
}

}  // namespace nook::arcade
