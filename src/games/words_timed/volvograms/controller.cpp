/*
 * Runs a game of two phases on one frame. In the first, ending an edit leads through OnEditEnded
 * to CheckAnswer, which strikes a right answer from open_answers_, collects it in given_answers_
 * and, when none is open, brings the next clue or ends the phase; a wrong answer loses it. In the
 * second, the collected answers are listed with a grid, which is checked as its slots change and
 * ends the phase once it is right. Hints for clues pass through CheckAnswer like typed answers.
 */
#include "games/words_timed/volvograms/controller.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/volvograms/level.h"
#include "games/words_timed/widgets/answer_field.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{
    .right_delay = 0, .wrong_delay = 0, .hint_advice = "Tap an empty box to get its hint."};
/// One more takes the room of the rules.
constexpr int kCluesBesideRules = 2;

/// Two phases, which the frame sees as two questions: clues answered by typing, then a grid for
/// their answers.
class VolvogramsController : public TimedGame<VolvogramData> {
 public:
  VolvogramsController() : TimedGame(kRules) { AddRulesReminder(); }

 private:
  int QuestionCount() const override { return 2; }
  bool is_table() const { return question() == 1; }
  void CreateQuestion() override { is_table() ? CreateTable() : CreateClue(); }
  bool HasHint() const override {
    if (is_table()) return slots_.CanHintSelected(GridHint());
    // hinted_clue_ is empty at first and so differs from any clue. After a hint, the next one
    // waits until a box has been selected for another clue.
    return selected_clue_ != hinted_clue_ &&
           std::ranges::any_of(ClueHints(), [this](const std::string& answer) {
             return Has(open_answers_, answer);
           });
  }
  void RevealHint() override { is_table() ? GiveHintDropBox() : EnterAnswers(); }

  // --- The clues. ---

  void CreateClue() {
    if (clue_ == kCluesBesideRules) footer().DestroyChildren();
    const VolvogramQuestions& clue = level().questionData[clue_];
    auto& card = board().Add<ui::Card>(Layout::Column(ui::kGap, ui::kWideGap));
    // The newest comes first, where a phone's keyboard does not cover it.
    Show(card).SendToBack();
    card.Add<Label>({.name = "QuestionText"}, ToUpper(clue.Question), ui::OnPaper(ui::kNote));

    // This copy shrinks as answers are given. fields_ then lets go of the last clue's boxes,
    // though their card stays on the board.
    open_answers_ = clue.answers;
    fields_.clear();
    Node& row = card.AddRow(ui::kGap);
    while (fields_.size() < clue.answers.size()) {
      auto& field = row.Add<AnswerField>(Count(fields_));
      field.SetColor(ui::kMist);
      field.on_focus = [this] { selected_clue_ = clue_; };
      field.on_end_edit = [this, &field](const std::string&) { OnEditEnded(field); };
      fields_.push_back(&field);
    }
  }

  void OnEditEnded(AnswerField& field) {
    if (!playing()) return;
    if (field.answer().empty()) return SayBoxIsEmpty(field);
    CheckAnswer(field);
    // CheckAnswer may have ended the phase, or put the next clue's boxes into fields_, in which
    // case the focus goes to those.
    if (playing()) FocusNextEmpty(fields_);
  }

  void CheckAnswer(AnswerField& field) {
    const std::string answer = field.answer();
    // Right answers are struck off, so the same word in a second box is wrong.
    const bool right = std::erase(open_answers_, answer) > 0;
    field.Close(right);
    if (!right) return EndQuestion(false);
    given_answers_.push_back(answer);
    if (!open_answers_.empty()) return;
    // With 3 questions, the last answer takes clue_ from 2 to 3, and there is no card left to
    // make.
    if (++clue_ == Count(level().questionData)) return EndQuestion(true);
    CreateClue();
  }

  /// The hint's two answers to the clue in play.
  std::array<std::string, 2> ClueHints() const {
    return {hints().OptionAt(clue_, 0), hints().OptionAt(clue_, 1)};
  }

  /// Enters those of the hint's first two answers that are still open.
  void EnterAnswers() {
    const int clue = clue_;
    hinted_clue_ = selected_clue_;
    for (const std::string& answer : ClueHints()) {
      // Entering an answer can complete the clue and move clue_ on, and the rest of this hint must
      // not go to the next clue. If RED has been typed and the hint is RED and BLUE, just BLUE is
      // entered.
      if (clue_ != clue || !Has(open_answers_, answer)) continue;
      // A right answer closes one box and is struck from the open ones, so while one is open there
      // is a box to find.
      AnswerField& field = **std::ranges::find(fields_, false, &AnswerField::locked);
      field.SetText(answer);
      CheckAnswer(field);
    }
  }

  // --- The grid. ---

  void CreateTable() {
    auto& list =
        board().Add<ui::Card>({.name = "Answers"}, Layout::Grid(2, 0, {}, ui::kGap).ByColumn());
    for (const std::string& answer : given_answers_) {
      list.Add<Label>(answer, ui::OnPaper(ui::kNote));
    }
    Show(list, 0);
    CreateTableData();
  }

  void CreateTableData() {
    Node& table = AddBoardZone(board(), Layout::Grid(grid_.columns(), kCellGap, kCellSize));
    for (const MarkerGrid::Cell& cell : grid_.cells()) Show(slots_.Add(table, cell), cell.row);
    // After one or two questions the rules are still here, as CreateClue clears them for the
    // third.
    footer().DestroyChildren();
    ui::RiseIn(footer().Add<LetterPalette>());
  }

  /// A wrong grid is no loss: the player moves letters until it is right.
  void CheckDropBox() {
    if (grid_.IsSolvedBy(slots_.letters())) return EndQuestion(true);
    if (slots_.full()) Log::Debug("wrong Formation");
  }

  std::string GridHint() const {
    return hints().OptionAt(VolvogramData::kGridHints, slots_.selected());
  }
  void GiveHintDropBox() { slots_.HintSelected(GridHint()); }

  int clue_ = 0;
  int selected_clue_ = 0;
  std::optional<int> hinted_clue_;
  std::vector<AnswerField*> fields_;
  Texts open_answers_;
  Texts given_answers_;

  const MarkerGrid grid_ = level().Grid();
  Slots slots_{[this] { CheckDropBox(); }};
};

}  // namespace

GameModule VolvogramsGame() { return ModuleOf<VolvogramsController>(); }

}  // namespace nook::words_timed
