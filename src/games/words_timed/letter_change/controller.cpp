/*
 * Plays sets of words in the timed frame, one set for each question, with a row for each word that
 * pairs the given word with a field. Every change of a field runs CheckAnswer(), which ends the
 * question once all fields are answered. Choosing a field colours its row and notes its number in
 * selected_, which is the row that a hint fills.
 */
#include "games/words_timed/letter_change/controller.h"

#include "core/kits/keyboard.h"
#include "core/kits/underline.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/letter_change/rules.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{
    .clear_interval = 0.1f, .wrong_delay = 0, .hint_advice = "There is no hint for this one."};
constexpr float kRowHeight = 136;
constexpr TextStyle kWordText = ui::OnPaper(ui::kTitle).OneLine();
constexpr Color kChosenRow = Color::Hex(0xB9F7BE);

/// The given word, with a line under the letter to change.
void AddGivenWord(Node& parent, const LetterChangeQuestions& word, TextStyle style) {
  // The range ends before its second index: a changeIndex of 2 underlines the third letter alone.
  parent.Add<Label>(word.question, style).Add<Underline>(word.changeIndex, word.changeIndex + 1);
}

/// Sets of four words, typed on the screen's own keyboard and judged at every key.
class LetterChangeController : public TimedGame<LetterChangeLevelData> {
 public:
  LetterChangeController() : TimedGame(kRules) {
    CreateExample();
    footer().Add<KeyboardScript>(KeyboardScript::KeyLayout::EngLayoutBig,
                                 KeyboardScript::Switching::kFixed);
  }

 private:
  int QuestionCount() const override { return Count(level().letterChangeQuestionsContainer); }
  const std::vector<LetterChangeQuestions>& set() const {
    return level().letterChangeQuestionsContainer[question()].letterChangeQuestions;
  }

  void CreateExample() {
    auto& tray =
        header().Add<ui::Tray>({.name = "Examples"}, Layout::Wrap(2 * ui::kWideGap, ui::kGap));
    for (const LetterChangeQuestions& example : level().exampleQuestion) {
      Node& row = tray.AddRow(12);
      AddGivenWord(row, example, ui::kBody.OneLine());
      row.Add<Icon>("arrow_forward", 44, ui::kSoftWhite);
      row.Add<Label>(example.answer, ui::kBody.OneLine());
    }
  }

  void CreateQuestion() override {
    // The frame has already emptied the board, so the old pointers must go before new fields come
    // in.
    fields_.clear();
    Node& rows = board().AddColumn(ui::kGap, {.height = kFill});
    for (const LetterChangeQuestions& word : set()) {
      // CreateRow() adds one field each time, so this counts 0, 1, 2, 3. The number sets the row's
      // delay in growing in, and ties its field to the word at the same place in set().
      const int number = Count(fields_);
      CreateRow(Show(rows.AddRow(12), number), word, number);
    }
  }

  void CreateRow(Node& row, const LetterChangeQuestions& word, int number) {
    auto& given =
        row.Add<Box>({.width = kFill, .height = kRowHeight}, ui::Tile::kGiven, ui::kTileRadius);
    AddGivenWord(given, word, kWordText);
    row.Add<Icon>("arrow_forward");
    auto& field = row.Add<InputFieldWithoutKeyboard>(
        {.name = fmt::format("Field {}", number), .width = kFill, .height = kRowHeight}, kWordText);
    field.SetUpperCase(true);
    // Changing one letter keeps the length, so the given word sets the limit.
    field.SetCharacterLimit(Count(word.question));
    field.SetPlaceholder(Tr("Tap here"));
    field.on_chosen = [this, &given, &field, number] {
      selected_ = number;
      given.SetColor(kChosenRow);
      field.SetColor(kChosenRow);
    };
    field.on_focus_lost = [&given, &field] {
      given.SetColor(ui::Tile::kGiven);
      field.SetColor(ui::kPaper);
    };
    field.on_value_changed = [this](const std::string& text) { CheckAnswer(text); };
    fields_.push_back(&field);
  }

  /// The set is judged, as it stands, once all its fields are full.
  void CheckAnswer(const std::string& changed) {
    if (changed.empty()) return SayBoxIsEmpty();
    bool all_right = true;
    for (int number = 0; number < Count(fields_); ++number) {
      const std::string& typed = fields_[number]->text();
      if (!IsAnswered(set()[number], typed)) return;
      // A wrong word does not stop the loop, since a later field may still be unfinished, and then
      // nothing is judged yet.
      all_right = all_right && IsLetterChange(set()[number], typed, words_);
    }
    EndQuestion(all_right);
  }

  bool HasHint() const override { return !hints().OptionAt(question(), selected_).empty(); }
  void RevealHint() override {
    fields_[selected_]->SetText(hints().OptionAt(question(), selected_));
    fields_[selected_]->EndEdit();
  }

  const WordList& words_ = Words();
  std::vector<InputField*> fields_;
  // The first row until a field is chosen; the number carries over into the next set.
  int selected_ = 0;
};

}  // namespace

GameModule LetterChangeGame() { return ModuleOf<LetterChangeController>(); }

}  // namespace nook::words_timed
