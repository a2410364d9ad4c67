/*
 * Runs a level of stored word questions, with a short demo of the idea. The constructor takes one
 * level from the file and derives the text style and the option columns from its layout. Each
 * question then puts its text on the card, reveals the options and opens for answers. Clearing
 * takes the options away before the card.
 */
#include "games/puzzles/concentration/controller.h"

#include "core/hud/demo.h"
#include "core/hud/option_row.h"
#include "core/hud/question_card.h"
#include "core/settings/navigation.h"
#include "engine/engine.h"
#include "games/puzzles/shared/flip_card.h"
#include "games/puzzles/shared/stored_level.h"

namespace nook::puzzles {
namespace {

/// Shows how a word is picked out by its letters.
class ConcentrationTut : public Demo {
 public:
  ConcentrationTut()
      : Demo({"Read the question closely.", "Check every option, letter by letter.",
              "Only \"Buyer\" has no A."}) {}

 protected:
  Step Play() override {
    // "Baker", "Trader" and "Farmer" each hold an A, which leaves index 2.
    constexpr int kBuyer = 2;
    constexpr Vec2 kAnswerBox{320, 110};
    auto& card = stage().Add<ui::Card>({.height = kFill}, Layout::Column(ui::kGap, ui::kGap));
    card.Add<Label>("Which word has no A?", ui::OnPaper(ui::kQuestion));
    // The box starts on its unknown side and turns to "Buyer" once the hand has tapped that
    // option.
    auto& answer = card.Add<FlipCard>(kAnswerBox, kUnknownSide);
    answer.SetFontSize(ui::kButtonText.size);
    auto& options = stage().Add<OptionRow>(OptionStyle{.columns = 2, .sounds = false});
    options.SetOptions({"Baker", "Trader", "Buyer", "Farmer"}, kBuyer);
    FadeOptions(options);
    co_await ShowText(0);
    co_await ShowText(1);
    co_await TapHandAndLift(options.option(kBuyer));
    options.Judge(kBuyer);
    answer.TurnTo({.text = "Buyer", .fill = ui::kRight}, kDemoAnswerTurn);
    co_await ShowText(2);
  }
};

TextStyle QuestionStyle(LevelLogics layout) {
  return layout == LevelLogics::Passage ? ui::Left(ui::kButtonText) : QuestionCard::kText;
}

// One column when the level shows options alone, otherwise two. The style is given the options of
// all the level's questions, since one row serves them all.
OptionStyle OptionsStyle(const ConcentrationData& level) {
  const OptionStyle style{.columns = level.levelLogics == LevelLogics::ContainOptionOnly ? 1 : 2};
  return style.WithRoomFor(level.QuestionsData, &ConcentrationQuestion::currentAnswerOptionData);
}

}  // namespace

// card_ and options_ are built from level_, so level_ must stay declared before them.
ConcentrationController::ConcentrationController()
    : level_(StoredEntry(Load<ConcentrationDataContainer>(kConcentrationFile).concentrationData)),
      card_(background().Add<QuestionCard>(QuestionStyle(level_.levelLogics))),
      options_(AddOptionRow(OptionsStyle(level_))) {
  SetPlan({.total = Count(level_.QuestionsData),
           .instruction = level_.isStructionOn ? level_.instructionMessage : "",
           .demo = FactoryOf<ConcentrationTut>(),
           .resets_timer = false});
  Log::Debug("LoadModuleName :---{}", Navigation::LoadModuleName());
}

void ConcentrationController::PlayReadySound() { PlaySound("Ready"); }

Step ConcentrationController::CreateQuestion() {
  // The reference stays good across the waits below because level_ is a member and is not changed
  // during the run.
  const ConcentrationQuestion& question = level_.QuestionsData[question_number()];
  options_.SetOptions(question.currentAnswerOptionData, question.correctChoice);
  co_await card_.Show(question.currentQuestionData);
  // Reset once the card has been shown, so its animation does not count against the player.
  ResetTimer();
  options_.Reveal();
  co_await Wait(kQuestionShowTime);
  Open();
}

Step ConcentrationController::ClearQuestion(Outcome /*outcome*/) {
  co_await Wait(kQuestionHideTime);
  co_await options_.Clear();
  // After the last question the card stays in place.
  if (!is_last_question()) co_await card_.Hide();
}

}  // namespace nook::puzzles
