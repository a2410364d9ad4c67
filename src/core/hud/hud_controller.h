#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game_over/game_over_status.h"
#include "core/game_over/run_result.h"
#include "engine/scene/node.h"

namespace nook {

class DialogueGenral;
class GameOverController;
class InstructionPanel;
class Label;
class PauseMenu;
class StartTimer;
class StoreController;
class WalletPill;
enum class VideoRewardType;
namespace ui {
class PricedButton;
class Toast;
struct NextPress;
}  // namespace ui

/// The frame around a HUD game: instruction, question counter, timer, hint and freeze buttons, the
/// life rule, the pause menu and the game-over screen. The game keeps its own questions and score.
///
/// A game registers its start action and shows the instruction; in that action it calls Init(). For
/// each question come UpdateQuestionNo(), ResetTimerText() and StartTimer(), then StopTimer() or
/// AnswerWrong(), and at last KeepResult() and GameOver(). QuestionRun does all this for a game.
class HudController : public Node {
 public:
  using GameOverAction = std::function<void(bool isTryAgain)>;

  static constexpr int kHintPrice = 25;
  static constexpr int kFreezePrice = 10;

  HudController();
  /// The HUD around `game`, from its OnStart() on. Throws a DataError when there is none.
  static HudController& Of(const Node& game);

  /// Where the game's screen goes: between the timer and the buttons.
  Node& play_area() const { return *play_area_; }

  // --- The start. ---

  void RegisteredEventStartGame(Action start) { action_start_game_ = std::move(start); }
  /// `message` is a translation key.
  void ShowInstructionPanel(const std::string& message, const ScreenFactory& demo = {});
  void StartGameAfterInstruction();
  /// Brings the HUD's controls in. No control skips a question, so `skip` is never run.
  void Init(Action skip, Action hint, Action time_end, int total_questions);
  void ResetActions() { action_hint_ = nullptr; }

  // --- Counters. ---

  /// From 1.
  void UpdateQuestionNo(int number);
  void HideQuestionNo();
  void HideShowLevelLabel(bool show, int level, int total_levels);
  /// For questions that have parts: only the last part of the last one ends the run when wrong.
  void SetSubQuestionInfo(bool has_parts, int total_parts, int current_part);
  void UpdateCurrentSubQuestion() { ++current_part_; }

  // --- The timer. ---

  nook::StartTimer& timer() const { return *timer_; }
  /// From the moment the time runs out until the timer is reset or started.
  bool isTimerOver() const { return is_timer_over_; }
  void ResetTimerText(float seconds);
  void StartTimer(float seconds);
  /// For as long as last time; 30 seconds at first.
  void StartTimer();
  void StopTimer();
  /// Leaves a frozen timer stopped, and one that has run out.
  void ResumeTime();

  /// At the moment the time runs out. The time-end action follows after the time-over panel.
  Signal<> time_ran_out;

  // --- Hints, lives and the end. ---

  /// Pays for a hint, or opens the store and returns false.
  bool ReduceHint();
  /// What the hint button's next press does; the game says so whenever that changes.
  void OfferHint(ui::NextPress next);
  static void AddHint();
  static void AddLife();
  void NoMatchFound();
  /// The life rule. A wrong last answer ends the run; any other costs a life and goes on at once,
  /// or without a life leaves the choice to the free-life dialog.
  void AnswerWrong(Action on_continue, GameOverAction on_game_over, bool stop_timer);
  /// Whether a wrong answer now would end the run.
  bool IsLastAnswer() const;
  /// Stores what the run has earned, at the move that decides it: the score, and the result's
  /// rewards and sub-level. The game-over screen that follows only shows them, so leaving in
  /// between loses nothing. Only the first call counts.
  void KeepResult(int total_corrects);
  /// Keeps the result, unless that was done, and shows the game-over screen. Only the first call
  /// counts.
  void GameOver(GameOverStatus status, int total_corrects);

 private:
  void AddHeader(Node& page);
  void AddFooter(Node& page);
  void AddTimeOverPanel();

  void OnFreezeButtonClicked();
  /// A freeze does nothing while the timer stands still, unless it sends a player who is short
  /// to the store.
  void OfferFreeze();
  void WatchVideo(WalletPill& pill, VideoRewardType type);
  void OnTimerEnd();
  Step ShowTimeOver();

  /// Whether a life was paid. If not, the end of the run or the free-life dialog is on its way.
  bool ReduceLife();
  void OfferFreeLife();
  /// The free-life dialog's video, and its answer.
  void OnRivieAdsWatchButtonClicked();
  void OnRiveVideoRewardCompleted(int lives);
  void OnReviveComplete(bool revived);
  void ContinueRun();
  void EndRunSoon();

  Node* page_ = nullptr;
  Node* header_ = nullptr;
  Node* play_area_ = nullptr;
  Node* footer_ = nullptr;
  Label* question_label_ = nullptr;
  Label* level_label_ = nullptr;
  nook::StartTimer* timer_ = nullptr;
  Node* time_over_panel_ = nullptr;
  ui::Toast* no_match_found_ = nullptr;
  ui::PricedButton* freeze_ = nullptr;
  ui::PricedButton* hint_ = nullptr;
  InstructionPanel* instruction_panel_ = nullptr;
  GameOverController* game_over_ = nullptr;
  DialogueGenral* life_dialog_ = nullptr;
  StoreController* store_ = nullptr;
  PauseMenu* pause_menu_ = nullptr;

  Action action_start_game_;
  Action action_hint_;
  Action action_timer_end_;
  Action on_continue_;
  GameOverAction on_game_over_;

  int total_questions_ = 0;
  int current_question_ = 0;
  bool has_parts_ = false;
  int total_parts_ = 0;
  int current_part_ = 0;
  bool is_timer_over_ = false;
  std::optional<RunResult> result_;
};

}  // namespace nook
