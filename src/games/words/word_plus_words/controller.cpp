/*
 * Runs a series of words with blanks, each to be filled so that it makes a dictionary word. A
 * question builds a tray with a row of letter boxes, and the row reports its edits to CheckAnswer,
 * which waits until the row is full. A right word ends the question, while a wrong one shakes the
 * row and leaves the question open. The tray is new for each question, so its colour is kept in
 * the controller.
 */
#include "games/words/word_plus_words/controller.h"

#include "core/settings/volumes.h"
#include "core/words/lexicon.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/letter_row.h"
#include "games/words/word_plus_words/level.h"

namespace nook::words {
namespace {

constexpr float kStagger = 0.1f;
constexpr Ending kEnding{.stagger = kStagger};
constexpr float kTrayHeight = 400;
constexpr Insets kTrayMargin{0, 160, 0, 0};
constexpr float kShakeSeconds = 0.3f;

/// A word with blanks on a tray, which turns green or red and stays so into the next question.
class WordPlusWordsController : public PlainPuzzle<WordPlusWordsData> {
  int CountQuestions() const override { return Count(level().questions); }

  void CreateQuestion() override {
    tray_ = &board().Add<ui::Tray>({.name = "Tray", .height = kTrayHeight, .margin = kTrayMargin},
                                   Layout::Stack(ui::kGap));
    tray_->SetColor(tray_color_);
    auto& row = tray_->Add<FitBox>({.width = kFill, .height = kFill})
                    .Add<LetterRow>(level().questions[question()].Pattern(), LetterRow::Look{},
                                    [this](LetterRow& edited) { CheckAnswer(edited); });
    for (Node* box : row.boxes()) Appear(*box, kStagger * static_cast<float>(piece_count()));
    row.Offer();
  }

  void CheckAnswer(LetterRow& row) {
    // Without this a half-filled word would be judged, and would turn the tray red.
    if (!row.is_full()) return;
    // The lookup is the whole test, as the level stores no answer. For the pattern "C_T", both CAT
    // and CUT are right if the list holds them.
    const bool right = dictionary_.Contains(row.Word());
    // Kept as well as shown, because the next CreateQuestion gives this colour to its new tray.
    tray_color_ = right ? ui::kRight : ui::kWrong;
    StaticDatas::TweenColor(*tray_, tray_color_);
    PlayFeedback(right ? "Correct" : "Wrong");
    if (right) return FinishQuestion(kEnding);
    row.Shake(kShakeSeconds);
  }

  const WordList& dictionary_ = engine().Service<Lexicon>().General();
  Node* tray_ = nullptr;
  Color tray_color_ = ui::kShade;
};

}  // namespace

GameModule WordPlusWordsGame() { return PlainModule<WordPlusWordsController>(); }

}  // namespace nook::words
