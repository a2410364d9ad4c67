#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "games/words_timed/frame/frame_rules.h"
#include "games/words_timed/frame/game_reward.h"
#include "games/words_timed/frame/timed_level.h"

namespace nook {
class InputField;
class Label;
class StartTimer;
class WalletBar;
namespace ui {
class Button;
class Mark;
class PricedButton;
class Toast;
}  // namespace ui
}  // namespace nook

namespace nook::words_timed {

/// The screen that all timed word games share: instruction, start, timer, hints, hint store and
/// ending. A game builds its questions in board() and ends each with EndQuestion().
class TimedFrame : public Node {
 public:
  static constexpr float kLevelSeconds = 300;

  /// Whether a question is up and takes moves. At any other time the board and buttons are dead.
  bool playing() const { return phase_ == Phase::kPlaying; }
  /// From 0.
  int question() const { return question_; }

 protected:
  /// Cells that grow in one after another are this many seconds apart.
  static constexpr float kGrowInterval = 0.1f;

  TimedFrame(const FrameRules& rules, LevelTexts texts, bool has_hints);

  virtual int QuestionCount() const { return 1; }
  virtual void CreateQuestion() = 0;
  /// Whether a hint would show something now; only then is it paid for.
  virtual bool HasHint() const { return false; }
  /// Shows the hint, when HasHint().
  virtual void RevealHint() {}
  virtual void OnSubmitButtonClicked() {}

  /// Three columns, top to bottom. The board takes the room left, and is emptied between questions.
  Node& header() const;
  Node& board() const { return *board_; }
  Node& footer() const;

  /// Grows a piece of the question in, after `turn` others. It shrinks away in this order too.
  template <class Piece>
  Piece& Show(Piece& piece, int turn = 1) {
    ShowPiece(piece, turn);
    return piece;
  }
  void AllowSubmit(bool allowed);
  /// Repeats the instruction in the room that a typed game leaves for a phone's keyboard.
  void AddRulesReminder();
  void ShowInfoPanel(std::string_view message);
  void SayBoxIsEmpty();
  /// The same for an edit of `field` that ended empty, which stays open for typing.
  void SayBoxIsEmpty(InputField& field);
  /// After Enter, gives back the focus to a field that stays open, so that the next letters go
  /// into it. After a touch elsewhere it does nothing, since the player has chosen where to go.
  static void KeepTyping(InputField& field);
  /// A right answer leads to the next question or wins the level; a wrong one loses it.
  void EndQuestion(bool right);

 private:
  enum class Phase { kWaiting, kPlaying, kInStore, kBetweenQuestions, kDecided };

  void OnStart() override;
  void BuildPlayArea(Node& page);
  void BuildButtons(Node& page, bool has_hints);
  void ShowInstructionPanel();
  void SetPhase(Phase phase);

  Step StartGame();
  void ShowElements();
  void OpenQuestion();
  void ShowPiece(Node& piece, int turn);
  void FadePlayArea(float opacity);

  void GiveHint();
  /// Tells the hint button what its next press costs.
  void OfferHint();
  void ShowStorePanel();
  void HideStorePanel();

  void OnTimerEnd();
  void KeepWin();
  float TimeTakenAtPanel() const;
  Step LeaveQuestion(bool right);
  void CreateNextQuestion();
  Step LevelComplete(bool won);
  void DestroyBoxes();
  void GameOver(bool is_try_again);
  void OnNextLevelButtonClicked();

  const FrameRules rules_;
  const LevelTexts texts_;
  const int level_number_;
  Phase phase_ = Phase::kWaiting;
  int question_ = 0;
  /// What the win has earned; it is paid at the winning move.
  GameReward reward_;
  float time_taken_ = 0;
  std::vector<Handle<Node>> pieces_;
  /// The one pending step that leads to a question or away from it.
  Task flow_;
  Task timer_start_;

  WalletBar* top_bar_ = nullptr;
  StartTimer* timer_ = nullptr;
  Label* help_ = nullptr;
  Node* background_ = nullptr;
  Node* header_ = nullptr;
  Node* board_ = nullptr;
  Node* footer_ = nullptr;
  Node* buttons_ = nullptr;
  ui::PricedButton* hint_ = nullptr;
  ui::Button* submit_ = nullptr;
  ui::Mark* mark_ = nullptr;
  ui::Toast* info_ = nullptr;
};

}  // namespace nook::words_timed
