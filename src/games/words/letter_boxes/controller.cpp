/*
 * Runs a puzzle in which words are read across a row of letter boxes and typed into rows of fields
 * below. Each edit goes to CheckAnswer, which looks the row's word up in answers_, the sheet
 * shared by all rows. A word that is accepted locks its row, and the last one finishes the
 * question.
 */
#include "games/words/letter_boxes/controller.h"

#include "games/words/letter_boxes/level.h"
#include "games/words/plain/answer_sheet.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/letter_row.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.stagger = 0.05f};
constexpr float kWidestColumn = 200;
constexpr float kColumnGap = 16;
constexpr float kFieldHeight = 116;
// The size of a corner letter, in parts of its box's side.
constexpr float kCornerShare = 0.34f;

/// A row of boxes over a row of fields for each word. A row locks when it spells an open answer.
class LetterBoxesController : public PlainPuzzle<LetterBoxesData> {
  void CreateQuestion() override {
    const auto columns = static_cast<float>(level().questionDatas.size());
    // The boxes and the gaps between them fill the board: at a width of 1000, five boxes get 1016
    // / 5 - 16 = 187.2 each, while four would get 238 and are held to 200.
    const float side =
        std::min(kWidestColumn, (board().size().x + kColumnGap) / columns - kColumnGap);
    Node& boxes = board().AddRow(kColumnGap, {.name = "QuestionBG", .margin = {0, 0, 0, ui::kGap}});
    for (const LetterBoxesQuestion& letters : level().questionDatas) {
      auto& box = Appear(boxes.Add<Box>({.width = side, .height = side}, ui::Tile::kGiven,
                                        ui::kTileRadius, Layout::Grid(2, 0, {}, ui::kLip)));
      for (const std::string& letter : letters.question) {
        box.Add<Label>(letter, ui::OnPaper(ui::kBody).WithSize(std::round(side * kCornerShare)));
      }
    }
    // The answer sets only the length of the row. Any open answer may be typed into any row, as
    // all of them have one letter for each box.
    for (const std::string& answer : level().answers) {
      auto& row = board().Add<LetterRow>(std::string(answer.size(), '_'),
                                         LetterRow::Look{{side, kFieldHeight}, kColumnGap},
                                         [this](LetterRow& edited) { CheckAnswer(edited); });
      for (Node* field : row.boxes()) Appear(*field);
      rows_.push_back(&row);
    }
    rows_.front()->Offer();
  }

  void CheckAnswer(LetterRow& row) {
    // Any other word leaves the row open for further edits and is not marked wrong.
    if (!answers_.TakeEvery(row.Word())) return;
    row.SetRight(true);
    row.Lock();
    if (answers_.all_found()) return FinishQuestion(kEnding);
    OfferNextRow(rows_, row);
  }

  // Initialised from level(), which the base class provides before this member is built.
  AnswerSheet answers_{level().answers};
  std::vector<LetterRow*> rows_;
};

}  // namespace

GameModule LetterBoxesGame() { return PlainModule<LetterBoxesController>(); }

}  // namespace nook::words
