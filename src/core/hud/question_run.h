#pragma once

#include <optional>
#include <string>

#include "core/hud/hint_gate.h"
#include "engine/scene/node.h"

namespace nook {

class HudController;
class OptionRow;
struct OptionStyle;

/// The pause between a question being laid out and taking its answer.
inline constexpr float kQuestionShowTime = 0.5f;
/// How long the verdict on an answer stays.
inline constexpr float kQuestionHideTime = 1.5f;
/// The pause after a question has been cleared away.
inline constexpr float kNextQuestionTime = 0.3f;

/// What a game tells the frame about its run.
struct RunPlan {
  /// The HUD's question total.
  int total = 0;
  /// For a run that plays only a stretch of them: its first question, the one after its last, and
  /// the right answers given before it.
  int first = 0;
  std::optional<int> end{};
  int corrects = 0;

  /// Without an instruction the run starts by itself after `start_delay`.
  std::string instruction{};
  ScreenFactory demo{};
  float start_delay = 1;
  /// A line that stays above the questions.
  std::string help{};
  /// Before each question, while the counter still shows the one before.
  float question_delay = 0;
  /// From the last question's clearing to the game-over screen.
  float end_delay = 1;

  float seconds_per_question = 30;
  /// When false, the timer shows what the last question left until ResetTimer() or StartTimer().
  bool resets_timer = true;
  /// When false, a question whose time has run out can still be answered.
  bool time_out_ends_question = true;
  /// Whether the game ends the run on any question whose time runs out, and not only on its last
  /// answer.
  bool time_out_ends_run = false;
  HintRule hint{};
};

/// The screen of a HUD game: a run of questions, from the instruction to the game-over screen.
///
/// A game builds its pieces in background() and calls SetPlan() in its constructor. For each
/// question the frame runs CreateQuestion(), which ends in Open(); the game's tap handlers end in
/// Judge(); the frame applies the life rule, runs ClearQuestion() and steps on. Whatever runs on
/// pending(), as CreateQuestion() and ShowHint() do, dies when the question is over.
class QuestionRun : public Node {
 public:
  enum class Phase { kStarting, kBuilding, kOpen, kHeld, kOver, kEnded };
  enum class Outcome { kRight, kWrong, kTimedOut };

  Phase phase() const { return phase_; }
  bool is_open() const { return phase_ == Phase::kOpen; }
  /// From 0.
  int question_number() const { return question_number_; }
  int corrects() const { return corrects_; }
  /// What a right answer taps next. By default, the right option of AddOptionRow().
  virtual Node* NextTarget() const;

  /// For a game that brings buttons of its own; the HUD's menus have the same three ways out.
  void OnRestartButtonClicked();
  void OnMainMenuButtonClicked();
  virtual void OnNextLevelButtonClicked();

 protected:
  QuestionRun();

  void SetPlan(RunPlan plan);
  /// The column that holds the game. It fades in at the start and out at the end.
  Node& background() const { return background_; }
  /// Adds text options to the background, wired to CheckSelectedAnswer() and the hint.
  OptionRow& AddOptionRow(const OptionStyle& style);
  HudController& hud() const { return *hud_; }
  HintGate& hint() { return hint_; }
  Node& pending() const { return pending_; }
  bool is_last_question() const;

  /// Takes taps, allows the hint and starts the timer. A game may also do each by itself.
  void Open();
  void AcceptTaps();
  void StartTimer();
  /// Shows the question's whole time on the stopped timer.
  void ResetTimer();
  void ShowHelpPanel(bool show);
  /// Between the parts of a question: takes no taps and gives no hint, while the timer runs on.
  void Hold();
  /// Takes taps and allows the hint, and leaves the timer as it is.
  void Release();

  /// Plays "Correct" or "Wrong".
  static void SoundVerdict(bool right);
  /// Sounds the verdict and calls AnswerRight() or AnswerWrong().
  void Judge(bool right);
  void AnswerRight();
  /// The HUD's life rule decides whether the run goes on.
  void AnswerWrong();
  /// Stops the question and asks the life rule; `go_on` runs unless that ends the run.
  void ApplyLifeRule(Action go_on);
  /// The same for one part of a question, which goes on. The timer stops only for the free-life
  /// dialog, and `go_on` resumes it if there is more to answer.
  void MissPart(Action go_on);
  /// Ends the question without counting it or touching a life.
  void EndQuestion(Outcome outcome);
  /// For a game that counts something other than whole questions.
  void CountCorrect();
  /// For a game that decides its last answer before it shows it: on the run's last question,
  /// stores what the run has earned now.
  void KeepResultIfLast();
  /// Drops the present question and shows that one.
  void NextStep(int nextQuestionIndex);
  /// Ends the run now, or after a pause as lost.
  void GameOver(bool isTryAgain);
  void DoGameOver();

  /// What the player sees between the instruction and the HUD's appearance.
  virtual Step Prelude();
  virtual Step CreateQuestion() = 0;
  /// Holds the verdict, takes the question away, and ends when the next one may begin.
  virtual Step ClearQuestion(Outcome outcome) = 0;
  /// When not, a hint that was paid for shows the HUD's "no match" notice.
  virtual bool HasHint() const { return true; }
  /// Ends when the hint may be repeated.
  virtual Step ShowHint();
  /// By default, judges an open question by the options of AddOptionRow().
  virtual void CheckSelectedAnswer(int index);
  /// After the HUD's time-over panel. By default the life rule decides, as for a wrong answer.
  virtual void OnTimerEnd();
  /// For games that store their progress: corrects() has grown, or the question is over and a
  /// play resumed from now on begins at `next_question`. Both come at the deciding move.
  virtual void OnCorrect() {}
  virtual void OnAnswered(int /*next_question*/) {}

  void OnStart() override;

 private:
  Step StartGame();
  void BeginQuestion();
  Step AskQuestion();
  void CloseQuestion();
  Step StepOn(Outcome outcome);
  void DoHint();
  Step RunHint();
  void OnTimeRanOut();

  RunPlan plan_;
  Node& help_panel_;
  Node& background_;
  Node& pending_;
  OptionRow* option_row_ = nullptr;
  HudController* hud_ = nullptr;
  HintGate hint_;
  Task stepping_;
  Phase phase_ = Phase::kStarting;
  int question_number_ = 0;
  int corrects_ = 0;
};

}  // namespace nook
