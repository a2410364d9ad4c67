#pragma once

#include "core/hud/question_run.h"
#include "games/puzzles/clock/rules.h"

namespace nook::puzzles {

class ClockCard;
class ClockFace;

/// The loop of the six clock puzzles: a random time on a card, and six texts to choose from.
class ClockPuzzleBase : public QuestionRun {
 public:
  /// Asks the present question anew, with another time.
  void TestClock() { NextStep(question_number()); }
  void HideDial() { HideClock(); }
  /// Switches the options alone.
  void EnableInteraction(bool enabled);

 protected:
  ClockPuzzleBase(ClockGame game, std::string help);

  /// Shows reading(), and ends when the options should come.
  virtual Step CreateClock() = 0;
  virtual void HideClock() = 0;

  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;

  const ClockReading& reading() const { return reading_; }
  ClockCard& card() const { return card_; }

 private:
  ClockGame current_game_no_;
  ClockReading reading_;
  ClockCard& card_;
  OptionRow& options_;
};

/// The time of one clock is read: on each of the three dials, or with "AM" or "PM".
class ClockData_SimpleController : public ClockPuzzleBase {
 public:
  explicit ClockData_SimpleController(ClockGame game, std::string help = "What time is it?");

 protected:
  Step CreateClock() override;
  void HideClock() override;

  ClockFace& clock() const { return clock_; }

 private:
  ClockFace& clock_;
};

/// The clock is gone while the player chooses, and returns with the answer.
class ClockData_Show_Hide_4Controller : public ClockData_SimpleController {
 public:
  ClockData_Show_Hide_4Controller();

 protected:
  Step CreateClock() override;
  void CheckSelectedAnswer(int index) override;
};

/// Two clocks, and the time that passes from the first to the second.
class ClockData_TimeDifference : public ClockPuzzleBase {
 public:
  ClockData_TimeDifference();

 protected:
  Step CreateClock() override;
  void HideClock() override;

 private:
  ClockFace& AddCaptionedClock(std::string_view caption);

  Node& title_;
  Node& clocks_;
  std::vector<Node*> captions_;
  ClockFace& start_;
  ClockFace& end_;
};

}  // namespace nook::puzzles
