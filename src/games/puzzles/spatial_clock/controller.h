#pragma once

#include "core/hud/question_run.h"
#include "games/puzzles/spatial_clock/level.h"

namespace nook::puzzles {

class ClockCard;
class ClockFace;
class OwnLives;

/// The spatial clock game and test: set questions on a clock that may vanish or run on. It has
/// three lives of its own, and a time-out ends the run.
class SpatialClockController : public QuestionRun {
 public:
  explicit SpatialClockController(ClockData level);

 protected:
  Step CreateQuestion() override;
  Step ClearQuestion(Outcome outcome) override;
  void CheckSelectedAnswer(int index) override;
  void OnTimerEnd() override;

 private:
  const ClockQuestion& question() const { return level_.clockQuestions[question_number()]; }
  void CreateOptions();
  Step CreateClock();
  Step SetClockNeedles();
  void HideDial();
  void RotateNeedles();

  ClockData level_;
  OwnLives& lives_;
  ClockCard& card_;
  ClockFace& clock_;
  OptionRow& options_;
};

}  // namespace nook::puzzles
