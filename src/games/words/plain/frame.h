#pragma once

#include <optional>
#include <vector>

#include "core/catalogue/game_module.h"
#include "core/kits/pop_up_controller.h"
#include "core/kits/timers.h"
#include "core/settings/static_datas.h"
#include "games/words/plain/level.h"
#include "ui/toast.h"
#include "ui/ui.h"

namespace nook::words {

/// Where a puzzle departs from the usual outline.
struct Outline {
  /// Whether "Ready" and "Go!" come between the instruction and play.
  bool counts_down = true;
  /// Whether Next also stores the number of the next level under the module's name.
  bool stores_progress = true;
  /// Whether the board keeps to the top, above a keyboard; the rule is then shown below it.
  bool is_typed = true;
};

/// The times, in seconds, from a solved question to what follows it.
struct Ending {
  /// Before anything moves.
  float pause = 0;
  /// Between one piece shrinking away and the next. Without it, the pieces stay.
  std::optional<float> stagger{};
  /// From then to the next question, or to the board fading out.
  float wait = 1.5f;
  /// From the start of that fade to the complete panel.
  float panel_delay = 0.4f;
};

/// The frame of the plain word puzzles: instruction, countdown, one or more questions on a board,
/// and the complete panel. A level cannot be lost. The board takes input only from the moment a
/// question is built until it is solved.
class PlainFrame : public Node {
 public:
  bool is_playing() const { return playing_; }
  /// The question on the board, from 0.
  int question() const { return question_; }

 protected:
  /// After which a piece usually begins to grow in.
  static constexpr float kPieceDelay = 0.1f;

  PlainFrame(const LevelTexts& messages, int level, int level_count, Outline outline);

  /// Fills the empty board() for question().
  virtual void CreateQuestion() = 0;
  virtual int CountQuestions() const { return 1; }
  /// Runs after the countdown, and fades the board in.
  virtual void StartGame();
  /// Runs when that fade is over.
  virtual void OnBoardShown() { BeginQuestion(); }

  /// A column that fills the screen below the help text.
  Node& board() const { return *board_; }
  /// Grows `piece` in, and lists it for shrinking away.
  template <class Piece>
  Piece& Appear(Piece& piece, float delay = kPieceDelay) {
    ui::GrowIn(Enlist(piece), delay);
    return piece;
  }
  /// Lists it without growing it in.
  Node& Enlist(Node& piece);
  int piece_count() const { return Count(pieces_); }

  /// Clears the board and builds question(), afresh if it was there already.
  void BeginQuestion();
  /// Ends the question; after the last one, the level is won.
  void FinishQuestion(Ending ending);
  /// For a game that knows its question is solved before it shows that: on the last question,
  /// stores the win now.
  void KeepWinIfLast();

  /// A countdown text in the top bar that warns when time is short. It shows from its first start.
  Timer& AddTimer();
  void StartClock(float seconds);
  void HideClock();
  /// A button in the top bar, there for as long as a question is in play.
  void AddStartOverButton(const std::string& name, Action action);
  /// Shows the instruction card again, with an example; its OK runs `then` at once.
  void ShowExampleINstruction(const std::string& text, Action then);
  void ShowInfoPanel(const std::string& message);
  void WarnOfEmptyBox() { ShowInfoPanel("Enter value in Empty Box"); }
  void OnRestartButtonClicked();

 private:
  void BuildPage(const LevelTexts& messages);
  void SetPlaying(bool playing);
  void LittleTimeRemaining() { ShowInfoPanel("Be Quick Little Time Remaining"); }
  Step DestroyBoxes(Ending ending);
  void CheckNextQuestion(const Ending& ending);
  void LevelComplete(float panel_delay);
  void GameOver();
  void OnNextLevelButtonClicked();
  bool is_last_question() const { return question_ + 1 >= CountQuestions(); }

  int level_;
  int level_count_;
  Outline outline_;
  std::string title_;
  std::string picture_;

  ui::Page* page_ = nullptr;
  ui::TopBar* top_bar_ = nullptr;
  Label* counter_ = nullptr;
  Node* help_ = nullptr;
  Node* background_ = nullptr;
  Node* board_ = nullptr;
  Timer* timer_ = nullptr;
  Node* start_over_ = nullptr;
  ui::Toast* info_ = nullptr;
  CountDownController* count_down_ = nullptr;
  PopUPController* instruction_ = nullptr;

  std::vector<Node*> pieces_;
  Tween showing_info_;
  int question_ = 0;
  bool playing_ = false;
};

/// The frame around the chosen level of one game. It throws a DataError when that level is bad.
template <class Level>
class PlainPuzzle : public PlainFrame {
 public:
  static constexpr LevelFile kFile = Level::kFile;

  const Level& level() const { return level_; }

 protected:
  explicit PlainPuzzle(Outline outline = {})
      : PlainPuzzle(ChooseLevel<Level>(Engine::Current().assets(), StaticDatas::GetGameLevel()),
                    outline) {}

 private:
  PlainPuzzle(ChosenLevel<Level> chosen, Outline outline)
      : PlainFrame(chosen.data, chosen.index, chosen.count, outline),
        level_(std::move(chosen.data)) {}

  const Level level_;
};

/// The catalogue entry of a PlainPuzzle.
template <class Controller>
GameModule PlainModule() {
  return {.create = FactoryOf<Controller>(),
          .count_levels =
              LevelsIn(std::string(Controller::kFile.path), std::string(Controller::kFile.list))};
}

}  // namespace nook::words
