/*
 * Asks for a few words of one kind per question and judges them together when Submit is pressed.
 * The boxes are built anew for each question, and selected_ and edited_ follow what the player
 * does in them. MarkEdited opens Submit, whether the edits come from typing or from a hint, and
 * IsVowelWord then has to accept the word in each box.
 */
#include "games/words_timed/vowel_words/controller.h"

#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/vowel_words/rules.h"
#include "games/words_timed/widgets/answer_field.h"
#include "games/words_timed/widgets/prompt_card.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.submit = FrameRules::Submit::kWhenAllowed,
                            .clear_interval = 0.1f,
                            .wrong_delay = 0,
                            .abrupt_loss = true,
                            .hint_advice = "Tap another box to get its hint."};

/// A few fields for words of one kind, submitted together. No field shows whether it is right.
class VowelWordsController : public TimedGame<VowelWordsData> {
 public:
  VowelWordsController() : TimedGame(kRules) {
    // The lists returned here are dropped, and the check on submitting asks for them again by
    // type.
    for (const VowelWordsQuestion& info : level().Questions) Words(info.dictionaryType);
    header().Add<Label>({.name = "LevelQuestion"}, level().levelQuestion,
                        ui::kQuestion.WithColor(ui::kHint).OneLine());
    AddRulesReminder();
  }

 private:
  int QuestionCount() const override { return Count(level().Questions); }
  const VowelWordsQuestion& asked() const { return level().Questions[question()]; }

  void CreateQuestion() override {
    Show(board().Add<PromptCard>(asked().dictionaryType, Tr(asked().question)), 0);
    selected_ = 0;
    fields_.clear();
    // edited_ starts over with fields_, as both go by the box number of the current question.
    edited_.assign(asked().answerOption, false);
    for (int number = 0; number < asked().answerOption; ++number) {
      auto& field = Show(board().Add<AnswerField>(number), number);
      field.SetPlaceholder(Tr("Type here"));
      field.on_focus = [this, number] { selected_ = number; };
      field.on_end_edit = [this, number, &field](const std::string& text) {
        // This comes before the test for empty text, so a box that is left empty also counts as
        // edited.
        MarkEdited(number);
        if (!playing()) return;
        if (text.empty()) return KeepTyping(field);
        FocusNextEmpty(fields_);
      };
      fields_.push_back(&field);
    }
  }

  /// Submit opens once every field of the first question was edited, and then stays open.
  void MarkEdited(int number) {
    edited_[number] = true;
    if (!Has(edited_, false)) AllowSubmit(true);
  }

  void OnSubmitButtonClicked() override { EndQuestion(IsCurrentQuestionComplete()); }

  bool IsCurrentQuestionComplete() const {
    return std::ranges::all_of(fields_, [this](const AnswerField* field) {
      return IsVowelWord(level(), field->answer(), Words(asked().dictionaryType));
    });
  }

  bool HasHint() const override {
    // hinted_ is kept from question to question: after a hint for box 0, box 0 of the next
    // question gets none until another box has had one.
    return hinted_ != selected_ && !hints().OptionAt(question(), selected_).empty();
  }
  void RevealHint() override {
    hinted_ = selected_;
    fields_[selected_]->SetText(hints().OptionAt(question(), selected_));
    // A hint counts as an edit, so filling the last untouched box this way opens Submit.
    MarkEdited(selected_);
  }

  std::vector<AnswerField*> fields_;
  std::vector<bool> edited_;
  int selected_ = 0;
  /// The field that had the last hint, in whichever question.
  std::optional<int> hinted_;
};

}  // namespace

GameModule VowelWordsGame() { return ModuleOf<VowelWordsController>(); }

}  // namespace nook::words_timed
