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
  /// Plays a merge, if there is one, and then falls and merges until the board is at rest.
  Step PlayChain(std::optional<Merge> merge);
  void OpenPropMode(Prop prop);
  void ClosePropMode();
  /// Fades the score and the props, which then take no taps.
  void DimHeader(bool dimmed);
  /// Props that would do nothing now look inactive, and take no taps.
  void SetPropsLive(bool live);
  static const char* EmojiOf(Prop prop);

  /// The wave is over and the kept block shows its number; `combo` counts this move's merges.
  virtual void OnMerged(int combo) = 0;
  virtual void OnFalling() {}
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
  Step PlayMerge(Merge merge);
  void PlayDoubleAni();
  void PlayNewNumber(int number);
  void RefreshScore();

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
