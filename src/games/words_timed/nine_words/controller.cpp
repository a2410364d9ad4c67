#include "games/words_timed/nine_words/controller.h"

#include "engine/base/strings.h"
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

/// A board of fields, each under its prompt, submitted together.
class NineWordsController : public TimedGame<NineWordsData> {
 public:
  NineWordsController() : TimedGame(kRules) {}

 private:
  void CreateQuestion() override {
    Node& grid = board().Add(Layout::Grid(kColumns, 16));
    for (const std::string& prompt : level().wordsData) {
      auto& cell = grid.Add<Box>(ui::kShade, 36, Layout::Column(4, 8));
      Show(cell).Add<Label>(prompt, ui::kButtonText.WithColor(ui::kHint));
      auto& field = cell.Add<AnswerField>({.height = kFieldHeight}, Count(fields_));
      field.on_end_edit = [this](const std::string& text) { CheckAnswer(text); };
      fields_.push_back(&field);
    }
    // Under the fields, which must stay clear of a phone's keyboard.
    Show(board().Add<ui::Card>())
        .Add<Label>({.name = "InstrucText"}, level().instructionMessage, ui::OnPaper(ui::kNote));
  }

  /// Submit opens once no field is empty, and then stays open.
  void CheckAnswer(const std::string& text) {
    if (!playing()) return;
    if (text.empty()) return SayBoxIsEmpty();
    const auto is_empty = [](const AnswerField* field) { return field->text().empty(); };
    if (std::ranges::none_of(fields_, is_empty)) AllowSubmit(true);
    FocusNextEmpty(fields_);
  }

  void OnSubmitButtonClicked() override {
    bool all_fit = true;
    for (int number = 0; number < Count(fields_); ++number) {
      all_fit = all_fit && FitsField(level(), number, Trim(fields_[number]->text()));
    }
    EndQuestion(all_fit);
  }

  std::vector<AnswerField*> fields_;
};

}  // namespace

GameModule NineWordsGame() { return ModuleOf<NineWordsController>(); }

}  // namespace nook::words_timed
