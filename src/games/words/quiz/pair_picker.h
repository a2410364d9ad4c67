#pragma once

#include <vector>

#include "core/hud/question_run.h"
#include "games/words/quiz/pair_round.h"
#include "games/words/quiz/pieces.h"

namespace nook::words {

/// The screen of a quiz that is one board of tiles against one timer. Tapped tiles fly into the
/// next free slots, and every two are judged as a pair; right or wrong, they are used up.
class PairPicker : public QuestionRun {
 public:
  const PairRound& round() const { return round_; }
  /// By its number in the round.
  WordTile& tile(int number) const { return *tiles_.at(number); }
  Node* NextTarget() const override;

 protected:
  explicit PairPicker(PairRound round);

  /// These two add their pieces unseen: the tiles mixed, on a tray of the background, and a `Pair`
  /// for every two of them.
  void AddTiles(Length height, float font_size);
  template <class Pair>
  void AddSlots(Node& parent) {
    while (Count(slots_) < round_.pair_count()) {
      slots_.push_back(&parent.Add<Pair>());
      slots_.back()->SetScale(0);
    }
  }
  void RevealSlots();
  /// `tiles_per_turn` appear together.
  void RevealTiles(int tiles_per_turn);
  /// Opens the board and starts the timer.
  void EnableInteraction();
  /// These take the tiles away, and the slots.
  Step ClearBottomPartItems();
  Step ClearTopPartItems();

  /// Counts the pair, at the tap that completes it and so before the life rule sees it.
  virtual void OnPairJudged(bool right) = 0;
  Step ShowHint() override;

 private:
  bool HasHint() const override { return !round_.Hint().empty(); }
  void CheckAnswer(int tile);
  Step PlaceTile(int tile);
  void ShowWordMatch(int pair);
  void GoOn();

  PairRound round_;
  std::vector<WordTile*> tiles_;
  std::vector<SlotPair*> slots_;
};

}  // namespace nook::words
