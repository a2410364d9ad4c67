/*
 * Runs a puzzle in which the player writes lines that fit given lines or a set of letters.
 * CreateQuestion builds the board, and ending the edit of a field leads to CheckAnswer, which
 * marks letters and lines as done. lines_ and unused_letters_ hold what is still open; the
 * question ends when no line and no letter is left.
 */
#include "games/words/poetry/controller.h"

#include "core/words/letters.h"
#include "games/words/plain/answer_field.h"
#include "games/words/plain/frame.h"
#include "games/words/poetry/level.h"

namespace nook::words {
namespace {

// A stagger of 0 is not the same as none: the pieces do shrink away, all at once.
constexpr Ending kEnding{.pause = 1, .stagger = 0};
constexpr Vec2 kLetterBox{116, 124};

/// Given lines or letters, and a field for each line to write. A line once done stays done.
class PoetryController : public PlainPuzzle<PoetryData> {
  struct Line {
    AnswerField* field;
    bool status = false;
  };

  // With an example, the board waits for the card's OK before it fades in.
  void StartGame() override {
    if (level().ExampleMessage.empty()) return PlainFrame::StartGame();
    ShowExampleINstruction(level().ExampleMessage, [this] { PlainFrame::StartGame(); });
  }

  void CreateQuestion() override {
    // The board is a column, so the order of creation decides whether the fields stand above or
    // below the given text.
    if (level().isLastLineGiven) CreateAnswers();
    if (level().lettersGiven) {
      CreateLetters();
    } else {
      CreateQuestionBox();
    }
    if (!level().isLastLineGiven) CreateAnswers();
  }

  void CreateQuestionBox() {
    auto& card = Appear(board().Add<ui::Card>(Layout::Column(ui::kGap, ui::kMargin)));
    for (const std::string& line : level().questionData) {
      card.Add<Label>(line, ui::OnPaper(ui::kBody).OneLine());
    }
  }

  void CreateLetters() {
    auto& tray = Appear(board().Add<ui::Tray>(), 0);
    for (const std::string& letter : LettersOf(level().questionData.front())) {
      auto& box = tray.Add<ui::Tile>({.width = kLetterBox.x, .height = kLetterBox.y}, letter);
      // Grown in without Appear, so the tiles are not listed as pieces of their own and leave with
      // their tray.
      ui::GrowIn(box, kPieceDelay);
      unused_letters_.push_back(&box);
    }
  }

  void CreateAnswers() {
    for (int index = 0; index < Count(level().answers); ++index) CreateAnswer(index);
    // Needs at least one answer in the level.
    lines_.front().field->Offer();
  }

  void CreateAnswer(int index) {
    auto& field = Appear(board().Add<AnswerField>(
        [this, index](AnswerField&) { CheckAnswer(index); }, ui::kBody.size));
    field.SetPlaceholder(Tr("Type, then press Enter"));
    lines_.push_back({&field});
  }

  void CheckAnswer(int index) {
    Line& line = lines_[index];
    // Comes before the verdict, so letters count as used even in a line that is not accepted, and
    // those of the last line count before the final test.
    UseLetters(line.field->text());
    if (!line.status && level().Accepts(index, line.field->text())) {
      line.status = true;
      line.field->ShowVerdict(true);
    }
    if (!line.status) return;
    const auto open = std::ranges::find(lines_, false, &Line::status);
    if (open != lines_.end()) return open->field->Offer();
    // Without given letters the list is empty from the start, and the lines alone decide.
    if (unused_letters_.empty()) FinishQuestion(kEnding);
  }

  // One occurrence uses up all tiles with that letter: "AT" marks both A tiles and the T. A marked
  // tile leaves the list, so it is shown as right only once.
  void UseLetters(const std::string& text) {
    std::erase_if(unused_letters_, [&](ui::Tile* box) {
      const bool used = Has(text, box->text().front());
      if (used) box->Show(ui::Verdict::kRight);
      return used;
    });
  }

  std::vector<Line> lines_;
  std::vector<ui::Tile*> unused_letters_;
};

}  // namespace

GameModule PoetryGame() { return PlainModule<PoetryController>(); }

}  // namespace nook::words
