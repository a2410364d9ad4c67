/*
 * Shows the prompts in a grid with a text field under each and judges the fields together. Ending
 * an edit leads to CheckAnswer, which gives no verdict but opens Submit once the fields are filled
 * and moves the focus on. Submit then runs the words through FitsField, and a single miss loses
 * the question.
 */
#include "games/words_timed/nine_words/controller.h"

#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/nine_words/rules.h"
#include "games/words_timed/widgets/answer_field.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.submit = FrameRules::Submit::kWhenAllowed,
                            .clear_interval = 0.1f,
                            .stores_module_progress = true};
constexpr int kColumns = 3;
constexpr float kFieldHeight = 112;
constexpr float kCellGap = 16;
constexpr float kCellPadding = 8;

/// A board of fields, each under its prompt, submitted together.
class NineWordsController : public TimedGame<NineWordsData> {
 public:
  NineWordsController() : TimedGame(kRules) { AddRulesReminder(); }

 private:
  void CreateQuestion() override {
    Node& grid = board().Add(Layout::Grid(kColumns, kCellGap));
    for (const std::string& prompt : level().wordsData) {
      auto& cell = grid.Add<Box>(ui::kShade, ui::kTileRadius + kCellPadding,
                                 Layout::Column(kCellPadding / 2, kCellPadding));
      Show(cell).Add<Label>(prompt, ui::kButtonText.WithColor(ui::kHint));
      // The count before the push is the field's number, so field n belongs to prompt n, as
      // OnSubmitButtonClicked needs.
      auto& field = cell.Add<AnswerField>({.height = kFieldHeight}, Count(fields_));
      field.on_end_edit = [this, &field](const std::string&) { CheckAnswer(field); };
      fields_.push_back(&field);
    }
  }

  /// Submit opens once no field is empty, and then stays open.
  void CheckAnswer(AnswerField& field) {
    if (!playing()) return;
    // An emptied field stops here, which leaves Submit as it was and skips the move to the next
    // field.
    if (field.answer().empty()) return SayBoxIsEmpty(field);
    const auto is_empty = [](const AnswerField* field) { return field->answer().empty(); };
    if (std::ranges::none_of(fields_, is_empty)) AllowSubmit(true);
    FocusNextEmpty(fields_);
  }

  void OnSubmitButtonClicked() override {
    bool all_fit = true;
    for (int number = 0; number < Count(fields_); ++number) {
      // Fields may have been emptied since Submit opened, and FitsField turns those down. After
      // the first miss, && skips the remaining tests.
      all_fit = all_fit && FitsField(level(), number, fields_[number]->answer());
    }
    EndQuestion(all_fit);
  }

  std::vector<AnswerField*> fields_;
};

}  // namespace

GameModule NineWordsGame() { return ModuleOf<NineWordsController>(); }

}  // namespace nook::words_timed
