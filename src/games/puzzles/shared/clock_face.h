#pragma once

#include <string>

#include "games/puzzles/shared/clock_time.h"
#include "ui/surfaces.h"

namespace nook::puzzles {

/// An analogue clock, as large as its box allows. It starts out of sight.
class ClockFace : public Node {
 public:
  ClockFace();

  void Set(Dial dial, NeedleAngles needles);
  /// These turn a needle to that angle, the long way round if the angle says so.
  Tween TurnHourNeedle(float degrees, float seconds);
  Tween TurnMinuteNeedle(float degrees, float seconds);
  NeedleAngles needles() const { return needles_; }

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  Tween Turn(float& needle, float degrees, float seconds);

  Dial dial_ = Dial::kNumbers;
  NeedleAngles needles_;
};

/// The paper that clocks are shown on, with room for "AM" or "PM" in its corner.
class ClockCard : public ui::Card {
 public:
  ClockCard();

  /// Empty for none.
  void SetLabel(const std::string& text);
  /// Flashes, to say that the question is open.
  void FlashReady();

 private:
  Box& pill_;
  Label& txt24Hrs_;
};

}  // namespace nook::puzzles
