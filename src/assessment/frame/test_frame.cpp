/*
 * Gives a test its screen and its course. The body holds three layers: the stage for play, the
 * instruction panel and the result panel. OnStart runs the derived test's StartTest, which can
 * call Instruct to swap the stage for an instruction and wait, and can end with Complete or Fail;
 * both go through GameOver, which closes the stage and brings up the result panel. verdict_ and
 * result_buttons_ are set only then, so PulseVerdict and OfferBreak have to come after.
 */
#include "assessment/frame/test_frame.h"

#include "core/kits/count_down_controller.h"
#include "core/settings/static_datas.h"
#include "engine/services/store.h"
#include "ui/fades.h"
#include "ui/instruction_card.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr float kVerdictEmojiSide = 190;
constexpr float kVerdictGrowSeconds = 0.2f;
constexpr TextStyle kVerdictStyle = ui::kTitle.WithSize(88);
constexpr TextStyle kHelpStyle = ui::kNote.WithSize(40);

void OnMainMenuButtonClicked() { Engine::Current().scenes().Load(kMainMenuScene); }
void OnRestartButtonClicked() { Engine::Current().scenes().Reload(); }
void OnMiniGameButtonClicked() { Engine::Current().scenes().Load(kRunnerScene); }

Node& AddLayer(Node& body, std::string name) {
  return body.AddColumn(ui::kWideGap, {.name = std::move(name), .width = kFill, .height = kFill});
}

/// A panel takes no taps until it has faded in: its buttons come up under a finger that has just
/// tapped, and may tap once more.
void ShowPanel(Node& panel) {
  panel.SetActive(true);
  panel.SetInteractable(false);
  // Starts from 0 each time, since the instruction panel may be shown again with the opacity of
  // its last showing.
  ui::Fade(panel, 1).From(0).OnComplete([&panel] { panel.SetInteractable(true); });
}

}  // namespace

TestFrame::TestFrame(const Category& category, std::string_view module)
    : category_(category),
      test_(category.ChosenTest(module)),
      page_(Add<ui::Page>(ui::kWideGap)),
      top_bar_(page_.Add<ui::TopBar>(OnMainMenuButtonClicked, "", "home")),
      body_(page_.Add({.height = kFill})),
      stage_(AddLayer(body_, "Stage")),
      help_text_(stage_.Add<Label>({.name = "HelpText"}, "", kHelpStyle)),
      play_area_(stage_.AddColumn(ui::kGap, {.height = kFill})),
      instruction_panel_(AddLayer(body_, "InstructionPanel")),
      result_panel_(AddLayer(body_, "PanelGameOver")),
      count_down_(Add<CountDownController>()) {
  top_bar_.way_out().SetName("ButtonHome");
  help_text_.SetOpacity(0);
  result_panel_.SetActive(false);
  AddTitles();
  // A stray touch must not end the edit of an answer field, which would hand in half an answer.
  pointer();
  SetTouchRole(TouchRole::kArea);
  SetKeepsFocus();
}

void TestFrame::AddTitles() {
  top_bar_.title().SetActive(false);
  Node& titles = top_bar_.AddColumn(0, {.width = kFill});
  // Takes the place of the bar's own title, which is hidden above.
  titles.SetSiblingIndex(top_bar_.title().sibling_index());
  ui::FadeInSoon(
      titles.Add<Label>(category_.title, ui::Left(ui::kCaption.WithColor(ui::kSoftWhite))));
  ui::FadeInSoon(titles.Add<Label>(test_.name, ui::Left(ui::kButtonText)));
}

// Started here because a virtual call from the constructor would not reach the derived test.
void TestFrame::OnStart() { Run(StartTest()); }

Step TestFrame::Instruct(std::string message, Start start, ScreenFactory picture) {
  // Cleared before the button exists, since its tap leads to the event that sets the flag and ends
  // the wait below.
  instruction_passed_ = false;
  count_down_.RegisteredEvent([this] { instruction_passed_ = true; },
                              start == Start::kAfterCountDown);
  stage_.SetActive(false);
  BuildInstruction(std::move(message), start, picture);
  ShowPanel(instruction_panel_);
  co_await WaitUntil([this] { return instruction_passed_; });
  stage_.SetActive(true);
}

void TestFrame::BuildInstruction(std::string message, Start start, const ScreenFactory& picture) {
  // The panel is reused, so the last instruction goes first.
  instruction_panel_.DestroyChildren();
  instruction_panel_.AddSpacer();
  if (picture) {
    auto& card = instruction_panel_.Add<ui::Card>(Layout::Column(ui::kMargin, {56, 72}));
    card.Adopt(picture());
    card.Add<Label>({.name = "IntructionText"}, std::move(message), ui::Soft(ui::kBody));
  } else {
    // The test's index in its category, by pointer distance: the second test gives 1. This holds
    // only while test_ refers to an element of category_.tests and not to a copy.
    const auto place = static_cast<int>(&test_ - category_.tests.data());
    instruction_panel_.Add<ui::InstructionCard>(
        ui::InstructionCard::Heading{test_.emoji, place, test_.name}, message);
  }
  instruction_panel_.AddSpacer();
  const Action go_on = [this] { OnOkButtonClicked(); };
  if (start == Start::kAfterCountDown) {
    instruction_panel_.Add<ui::StartButton>({.name = "Btn_OK"}, go_on);
  } else {
    instruction_panel_.Add<ui::Button>({.name = "Btn_OK"}, Tr("Next"), go_on);
  }
}

void TestFrame::OnOkButtonClicked() {
  // Hidden first, since what the countdown starts may show the next instruction.
  instruction_panel_.SetActive(false);
  count_down_.StartCountDown();
}

void TestFrame::ShowHelpPanel(bool isShow) { ui::Fade(help_text_, isShow ? 1 : 0); }

// Can be called twice in one run, as the digit span test calls it before Complete() does, so a
// repeat must do no harm.
void TestFrame::StoreCompletion() {
  category_.flag(category_.ChosenIndex()).SetDone();
  engine().store().Flush();
}

ScorePanel& TestFrame::Complete() {
  // Stored first, so leaving the result screen early loses nothing.
  StoreCompletion();
  GameOver();
  PlaySound("LevelComplete");
  AddVerdict("Complete", "🏅", "Complete");
  // Added between the verdict and the buttons to sit there in the column; the caller fills it.
  auto& scores = result_panel_.Add<ScorePanel>();
  AddResultButtons();
  return scores;
}

// Stores no completion, so a failed run leaves the flag as it was.
void TestFrame::Fail(std::string reason) {
  GameOver();
  PlaySound("GameOver");
  AddVerdict("TryAgain", "🌱", "Try again");
  result_panel_.Add<ui::Card>().Add<Label>(std::move(reason), ui::OnPaper(ui::kBody));
  AddResultButtons();
}

void TestFrame::GameOver() {
  ShowHelpPanel(false);
  // Stops taps at once; the stage itself goes inactive only when the fade is done.
  stage_.SetInteractable(false);
  ui::Fade(play_area_, 0, ui::kQuickFade).OnComplete([this] { stage_.SetActive(false); });
  ShowPanel(result_panel_);
}

void TestFrame::AddVerdict(std::string name, std::string emoji, std::string text) {
  result_panel_.AddSpacer();
  Node& marker = result_panel_.AddRow(ui::kGap, {.name = std::move(name)});
  marker.Add<Emoji>(std::move(emoji), kVerdictEmojiSide);
  verdict_ = &marker.Add<Label>(std::move(text), kVerdictStyle);
  ui::GrowIn(marker, 0, kVerdictGrowSeconds);
}

void TestFrame::AddResultButtons() {
  result_panel_.AddSpacer();
  result_buttons_ = &result_panel_.AddRow(ui::kGap);
  result_buttons_->Add<ui::Button>({.name = "Btn_Restart", .width = kFill}, "Restart",
                                   OnRestartButtonClicked, ui::kPaper, "replay");
  result_buttons_->Add<ui::Button>({.name = "Btn_MainMenu", .width = kFill}, "Home",
                                   OnMainMenuButtonClicked, ui::kAction, "home");
}

void TestFrame::PulseVerdict() {
  StaticDatas::TweenScale(result_panel_, *verdict_, {1, 1}, Ease::kOutBack);
}

void TestFrame::OfferBreak() {
  top_bar_.way_out().SetActive(false);
  // Found by the name given in AddResultButtons, so the two must change together. With the way out
  // hidden as well, Restart and the break are what remains.
  result_buttons_->Find("Btn_MainMenu")->SetActive(false);
  result_buttons_->Add<ui::Button>({.name = "GamePlayButton", .width = Share(1.3f)}, "Take a break",
                                   OnMiniGameButtonClicked, ui::kAction, "spa");
}

}  // namespace nook::assessment
