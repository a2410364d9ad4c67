/*
 * Runs a puzzle in which tapped letter tiles are matched, in whatever order they were tapped,
 * against the answers of the clue rows still open. CreateQuestion fills open_rows_ and the tray,
 * and each tap then edits selected_ and looks for a row that the selection spells. A match starts
 * PlayAnimation, which flies the letters off, closes the matching rows and empties the selection.
 * The question is finished when open_rows_ is empty.
 */
#include "games/words/clues/controller.h"

#include <algorithm>

#include "core/settings/volumes.h"
#include "core/words/letters.h"
#include "engine/base/log.h"
#include "games/words/clues/level.h"
#include "games/words/plain/frame.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.stagger = 0};
constexpr float kFlightSeconds = 0.3f;
constexpr float kRevealSeconds = 0.2f;
constexpr float kRowHeight = 156;
constexpr Vec2 kSlot{330, 104};
constexpr Vec2 kTile{120, 128};
constexpr float kTileGap = 14;

/// Clue rows and letter tiles. As soon as the chosen tiles spell an answer, they fly to its row.
class CluesController : public PlainPuzzle<CluesData> {
 public:
  CluesController() : PlainPuzzle({.is_typed = false}) {}

 private:
  struct Row {
    Node* slot;
    std::string answer;
  };

  void CreateQuestion() override {
    for (int index = 0; index < Count(level().question); ++index) {
      auto& row = Appear(board().Add<ui::Card>(
          {.height = kRowHeight}, Layout::Row(ui::kGap, {ui::kWideGap, 0, ui::kGap, 0})));
      row.Add<Label>({.name = "Question", .width = kFill}, level().question[index],
                     ui::Left(ui::OnPaper(ui::kNote)));
      auto& slot = row.Add<Box>({.name = "Answer", .width = kSlot.x, .height = kSlot.y}, ui::kMist,
                                ui::kTileRadius);
      open_rows_.push_back({&slot, level().answers[index]});
    }
    // As near to four full rows as the number of tiles allows.
    constexpr int kFewestColumns = 5;
    // The division rounds up: 32 tiles give 35 / 4 = 8 columns, while 12 tiles give 3, which is
    // raised to 5.
    const int columns = std::max(kFewestColumns, (Count(level().answerData) + 3) / 4);
    tiles_ = &board()
                  .Add<FitBox>({.height = kFill})
                  .Add<ui::Tray>(
                      {.name = "AnswerBG",
                       .width = (kTile.x + kTileGap) * static_cast<float>(columns) + 2 * ui::kGap},
                      Layout::Wrap(kTileGap, ui::kGap));
    for (const std::string& letter : level().answerData) {
      auto& tile = Appear(tiles_->Add<ui::Tile>({.width = kTile.x, .height = kTile.y}, letter));
      tile.SetAction([this, &tile] { OnSelectValue(tile); });
    }
  }

  void OnSelectValue(ui::Tile& tile) {
    // A second tap on a chosen tile takes it back. The search below runs after that too, because
    // dropping a surplus letter can leave exactly an answer.
    const bool was_selected = std::erase(selected_, &tile) > 0;
    if (!was_selected) selected_.push_back(&tile);
    tile.SetFill(was_selected ? ui::kPaper : ui::kHint);

    const auto row =
        std::ranges::find_if(open_rows_, [this](const Row& open) { return CompareTwoWords(open); });
    if (row != open_rows_.end()) Run(PlayAnimation(row->slot->WorldPosition()));
  }

  // Whether the chosen tiles are exactly the letters of the row's answer.
  bool CompareTwoWords(const Row& row) const {
    // Sorting both sides makes the order of taps irrelevant: T, A, C matches CAT. A selection with
    // a letter too few or too many does not match.
    std::string letters;
    for (const ui::Tile* tile : selected_) letters += tile->text();
    return SortedLetters(letters) == SortedLetters(row.answer);
  }

  // Flies the chosen letters to their row, and solves every row that they spell.
  Step PlayAnimation(Vec2 destination) {
    Log::Debug("PlayAnimation");
    tiles_->SetInteractable(false);
    PlayFeedback("Correct");
    // The tap that spells the last answers wins, whatever the flight that shows it.
    if (std::ranges::all_of(open_rows_, [this](const Row& row) { return CompareTwoWords(row); }))
      KeepWinIfLast();
    for (ui::Tile* tile : selected_) FlyLetter(*tile, destination);
    // This is 0.1 s shorter than the flight, so the answer already shows in the row as the letters
    // arrive.
    co_await Wait(kRevealSeconds);

    // The comparison reads selected_, so the selection may be cleared only after the solved rows
    // have been shown and removed.
    std::erase_if(open_rows_, [this](const Row& row) {
      if (CompareTwoWords(row)) ShowCurrentFieldData(row);
      return CompareTwoWords(row);
    });
    selected_.clear();
    tiles_->SetInteractable(true);
    if (open_rows_.empty()) FinishQuestion(kEnding);
  }

  // A separate label makes the flight and destroys itself on arrival. The tile stays in the tray,
  // blank and blocked, so the other tiles keep their places.
  void FlyLetter(ui::Tile& tile, Vec2 destination) {
    auto& letter = Add<Label>({.at = ToLocal(tile.WorldPosition())}, tile.text(),
                              ui::kTitle.WithColor(ui::kHint));
    letter.MoveToWorld(destination, kFlightSeconds).OnComplete([&letter] { letter.Destroy(); });
    tile.label().SetActive(false);
    tile.SetFill(ui::Tile::kBlocked);
    tile.SetInteractable(false);
  }

  static void ShowCurrentFieldData(const Row& row) {
    row.slot->Add<Label>(row.answer, ui::OnPaper(ui::kButtonText).OneLine());
    StaticDatas::TweenColor(*row.slot, ui::kRight);
    ui::Pulse(*row.slot);
  }

  // The rows not solved yet. Their slots are nodes of the board, which this list only points to.
  std::vector<Row> open_rows_;
  Node* tiles_ = nullptr;
  std::vector<ui::Tile*> selected_;
};

}  // namespace

GameModule CluesGame() { return PlainModule<CluesController>(); }

}  // namespace nook::words
