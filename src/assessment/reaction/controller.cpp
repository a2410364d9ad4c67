/*
 * Runs a series of stimuli, each a sound or a triangle after a random wait, and times the tap that
 * answers it. StartTest drives the loop, while taps arrive through the pad's callback and meet it
 * in window_ and the newest entry of entries_. A tap in an open window is the answer; one outside
 * it is kept as premature. An entry must therefore exist before the pad can be tapped.
 */
#include "assessment/reaction/controller.h"

#include "assessment/object_match/figure_view.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr int kShortestWait = 1;
constexpr int kLongestWait = 5;
constexpr float kWindowSeconds = 2;
constexpr float kTriangleSeconds = 0.2f;
constexpr float kClosingSeconds = 0.4f;
constexpr float kSoundChance = 0.5f;
constexpr float kEarSide = 360;

bool IsSound(const ReactionQuestion& question) {
  return question.reactionType == ReactionType::Sound;
}

ReactionData ChosenVariant(const Assets& assets) {
  const auto data = assets.Read<ReactionModuleDataContainer>(kReactionFile);
  return ItemAt(data.reactionData, kReaction.ChosenIndex(), "reaction test");
}

}  // namespace

ReactionController::ReactionController()
    : TestFrame(kReaction, kReactionModule), data_(ChosenVariant(engine().assets())) {
  SetHelpText(data_.helpMessage);
  auto& tray = play_area().Add<ui::Tray>({.height = kFill}, Layout::Stack(ui::kMargin));
  tray.Add<Label>({.name = "Prompt", .align = Align::kTop}, "Keep your finger ready",
                  ui::kButtonText.WithColor(ui::kSoftWhite));
  if (std::ranges::all_of(data_.questions, IsSound)) {
    tray.Add<Icon>("hearing", kEarSide, ui::kGlass);
  }
  triangle_ =
      &tray.Add<FigureView>({.name = "Triangle"}, ObjectMatchSprite{"triangle", ui::kRight});
  triangle_->SetScale(0);
  // The pad is hidden before the first signal, but the finger must know where to wait.
  Node& pad_place = play_area().Add();
  pad_place.Add<ui::Tray>({.width = kFill, .height = kFill}, Layout::Stack())
      .Add<Icon>("touch_app", ui::kIconButtonSize, ui::kGlass);
  tap_pad_ = &pad_place.Add<TapPad>({.name = "TapButton", .width = kFill}, "Tap",
                                    [this] { OnTapButtonClicked(); });
}

Step ReactionController::StartTest() {
  co_await Instruct(data_.instructionMessage, Start::kAfterCountDown);
  ShowHelpPanel(true);
  for (const ReactionQuestion& question : data_.questions) {
    co_await Wait(static_cast<float>(engine().random().Range(kShortestWait, kLongestWait + 1)));
    ShowQuestion(question);
    co_await Wait(kWindowSeconds);
    ui::ShrinkOut(*triangle_, 0, kTriangleSeconds);
    // A correct tap hid the pad; it has to be back for the coming wait, or a premature tap could
    // not be noticed.
    tap_pad_->SetShown(true);
    window_.Close();
  }
  // Reached even when the last stimulus got no answer, which the call in OnTapButtonClicked does
  // not cover.
  StoreCompletion();
  co_await Wait(kClosingSeconds);
  ShowScorePanel();
}

void ReactionController::ShowQuestion(const ReactionQuestion& question) {
  const bool is_sound = question.reactionType == ReactionType::Both
                            ? engine().random().Chance(kSoundChance)
                            : IsSound(question);
  if (is_sound) {
    PlaySound(question.sound);
  } else {
    ui::GrowIn(*triangle_, 0, kTriangleSeconds);
  }
  // Added before the window opens, because OnTapButtonClicked writes to entries_.back(). Left
  // unanswered, it stays as it is and still gets its row.
  entries_.emplace_back();
  tap_pad_->SetShown(true);
  window_.Open();
  window_.stopwatch().Start();
}

void ReactionController::OnTapButtonClicked() {
  ScoreEntry& entry = entries_.back();
  if (const std::optional<float> seconds = window_.Pass()) {
    tap_pad_->SetShown(false);
    entry.isTrue = true;
    entry.responseTime = *seconds;
    if (Count(entries_) == Count(data_.questions)) StoreCompletion();
  } else if (entry.prematureResponseTime == 0) {
    // The stopwatch was started by the latest stimulus, so the time counts from that signal. Once
    // the value is no longer 0, further taps leave it alone.
    entry.prematureResponseTime = window_.stopwatch().Read();
  }
}

void ReactionController::ShowScorePanel() {
  tap_pad_->SetShown(false);
  ScorePanel& scores = Complete();
  scores.ShowPrematureColumn();
  for (int index = 0; index < Count(entries_); ++index) {
    scores.AddScoreRow().InitReaction(index, entries_[index]);
  }
  const Totals totals = Totals::Of(entries_);
  scores.ShowTotals(totals, ScoreLevel(totals.score, kUsualBands));
}

}  // namespace nook::assessment
