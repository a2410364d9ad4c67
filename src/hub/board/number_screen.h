#pragma once

#include <map>
#include <optional>
#include <string>

#include "hub/board/block_board.h"
#include "hub/game_screen.h"
#include "hub/hub.h"

namespace nook::hub {

class OverlayNumber;

/// The screen that MERGE PLUS and FRANTIC TALLY share: score and props over a board, the chain of
/// merges and falls, the combo badge, the prop mode, pausing and the end of a run.
class NumberScreen : public GameScreen {
 public:
  void StartNewGame(int level) final;
  void OnClickReturn() final;

  virtual NumberGame& game() = 0;
  BlockBoard& board() const { return *board_; }
  /// A move is being played out, and input is refused.
  bool IsPlaying() const { return is_playing_; }
  Prop CurPropId() const { return chosen_prop_; }

  void ShowGameOver();
  /// Lets a run that was over go on.
  void Continue();
  /// Gives up the run and goes to the main menu.
  void GoHome();

 protected:
  struct Style {
    NumberBlock::Kind blocks;
    const char* merge_sound;
    const char* combo_prefix;
    /// Seconds: between the rings of a merge wave, and the rests after a wave and after a fall.
    float wave_step;
    float wave_rest;
    float fall_rest;
    float combo_grow_seconds;
    float banner_grow_seconds;
    float banner_stay_seconds;
    /// Whether the score of a resumed game rolls up from 0.
    bool score_rolls_in = false;
  };

  /// A merge of a chain, if any, and the fall after it, as the model has already carried them out.
  struct ChainStep {
    std::optional<Merge> merge;
    /// The score and the best score with the merge counted.
    int score = 0;
    int best = 0;
    /// The game's marked cell (MarkedCell) once the merge is in, and once the fall is over.
    int mark_at_merge = kNoCell;
    int mark_at_rest = kNoCell;
    Fall fall;
    /// The board once the fall is over.
    NumberBoard board;
  };
  using Chain = std::vector<ChainStep>;

  NumberScreen(Hub& hub, const Style& style);

  /// For the constructor. A price of 0 is not shown.
  void AddPropButton(Prop prop, int price, Action on_tap);
  /// For the constructor: `board` is in `stage`, over whose foot the combo badge appears.
  void SetBoard(BlockBoard& board, Node& stage, Vec2 combo_position);

  void OnStart() override;
  /// Shows the model as it stands and drops whatever was going on.
  virtual void RefreshMap();

  /// Starts a move: its steps die with the game, and input is refused until they are through.
  void PlayMove(Step move);
  /// The same, but its merges add to the combo of the move before.
  void ProlongMove(Step sequel);
  /// Carries out the rest of a move in the model at once: from a merge, if there is one, falls and
  /// merges until the board is at rest. So the score and the rewards of a move are stored by the
  /// input that made it, and PlayChain only shows them.
  Chain SettleChain(std::optional<Merge> merge);
  Step PlayChain(Chain chain);
  void OpenPropMode(Prop prop);
  void ClosePropMode();
  /// Fades the score and the props, which then take no taps.
  void DimHeader(bool dimmed);
  /// Props that would do nothing now look inactive, and take no taps.
  void SetPropsLive(bool live);
  static const char* EmojiOf(Prop prop);

  /// A cell that the game marks, such as where its bonus stands, or kNoCell.
  virtual int MarkedCell() const { return kNoCell; }
  /// The wave is over and the kept block shows its number; `combo` counts this move's merges.
  virtual void OnMerged(int combo, int marked_cell) = 0;
  virtual void OnFalling(int /*marked_cell*/) {}
  /// The board is at rest and takes input again.
  virtual void OnMoveEnded() = 0;
  /// `prop` is kNone when the prop mode closes.
  virtual void OnPropChosen(Prop prop) = 0;
  virtual std::string HintFor(Prop prop) const = 0;
  virtual void OnContinue() = 0;
  /// Gems for a continue in the game-over dialog; 0 when the game has none.
  virtual int ContinuePrice() { return 0; }
  virtual void OnGameOver() = 0;
  virtual void OnPauseDialog(bool opened) = 0;

  Hub& hub_;
  /// Over the stage; emptied by a new game.
  Node& effects() const { return *effects_; }

 private:
  Step RunMove(Step move);
  Step PlayMerge(const ChainStep& step);
  void PlayDoubleAni();
  void PlayNewNumber(int number);
  void RefreshScore(int score, int best);

  Style style_;
  Node& header_;
  Node* figures_ = nullptr;
  OverlayNumber* score_ = nullptr;
  Label* best_ = nullptr;
  Label* prop_hint_ = nullptr;
  std::map<Prop, ui::Pressable*> prop_buttons_;
  BlockBoard* board_ = nullptr;
  Node* effects_ = nullptr;
  Vec2 combo_position_;
  Handle<Node> combo_badge_;

  Task move_;
  bool is_playing_ = false;
  Prop chosen_prop_ = Prop::kNone;
  int combo_ = 0;
};

}  // namespace nook::hub
