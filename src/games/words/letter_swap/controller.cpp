/*
 * Shows a sentence as draggable letters, a word to a row, and keeps a label with the text that the
 * tiles currently spell. Draggables report a position and its new letter to OnValueSwap, which
 * patches the label and compares it with the answer. The label is the working state, so tile
 * positions must match its character indices.
 */
#include "games/words/letter_swap/controller.h"

#include "core/helpers/string_extensions.h"
#include "core/kits/drag_and_drop.h"
#include "core/settings/volumes.h"
#include "engine/base/log.h"
#include "games/words/letter_swap/level.h"
#include "games/words/plain/frame.h"

namespace nook::words {
namespace {

// After a win the question stays for half a second, and the closing panel follows half a second
// after that.
constexpr Ending kEnding{.wait = 0.5f, .panel_delay = 0.5f};
constexpr Vec2 kSeat{92, 108};
constexpr float kLargestScale = 1.8f;
constexpr float kTileGap = 7;
constexpr float kSentenceCardHeight = 300;

/// A sentence as tiles that swap places, a word to a row, and as a text that follows them.
class LetterSwapController : public PlainPuzzle<LetterSwapLevelData> {
 public:
  LetterSwapController()
      : PlainPuzzle({.counts_down = false, .stores_progress = false, .is_typed = false}) {
    // Starting over runs the frame's BeginQuestion, which destroys the board and builds it again
    // from `Question`, so the tiles and the label go back together.
    AddStartOverButton("Reset", [this] { BeginQuestion(); });
  }

 private:
  void CreateQuestion() override {
    auto& card = board().Add<ui::Card>({.min_height = kSentenceCardHeight},
                                       Layout::Column(ui::kGap, ui::kWideGap));
    card.Add<Label>({.name = "Sentence"}, level().Question, ui::Soft(ui::kCaption));
    arranged_ = &card.Add<Label>({.name = "CreatedSentence"}, level().Question,
                                 ui::OnPaper(ui::kButtonText));

    auto& tiles = board()
                      .Add<FitBox>({.height = kFill}, kLargestScale)
                      .Add<ui::Tray>(Layout::Column(ui::kGap, ui::kGap / 2 + ui::kLip));
    int position = 0;
    for (const std::string& word : level().Words()) {
      Node& row = tiles.AddRow(kTileGap);
      // Positions count through the whole sentence, blanks included: in "AB CD" the tiles get 0,
      // 1, 3 and 4, as index 2 is the blank.
      for (const char letter : word) CreateDragObject(row, position++, letter);
      ++position;  // The blank at the end of the row.
    }
  }

  void CreateDragObject(Node& row, int position, char letter) {
    Node& seat =
        row.Add({.name = fmt::format("Seat_{}", position), .width = kSeat.x, .height = kSeat.y});

    seat.Add<Draggable>(position, std::string(1, letter),
                        [this](int index, const std::string& value) { OnValueSwap(index, value); });
  }

  // One call changes one place, so a swap needs a call for both ends. To turn "TAC" into "CAT", C
  // at 0 gives "CAC", then T at 2 gives "CAT", and the comparison succeeds on the second call.
  void OnValueSwap(int position, const std::string& letter) {
    arranged_->SetText(StringBuilderExtension::ReplaceAt(arranged_->text(), position, 1, letter));
    if (arranged_->text() != level().answer) return;
    Log::Debug("Game Completed");
    arranged_->SetColor(ui::kAction);
    PlayFeedback("Correct");
    FinishQuestion(kEnding);
  }

  // Points into the board, so CreateQuestion sets it anew each time the board is rebuilt.
  Label* arranged_ = nullptr;
};

}  // namespace

GameModule LetterSwapGame() { return PlainModule<LetterSwapController>(); }

}  // namespace nook::words
