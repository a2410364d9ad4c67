/*
 * Draws an analogue clock from a dial design and two needle angles, and provides the card it sits
 * on. Setting the clock or turning a needle changes the stored angles and asks for a redraw; Draw
 * then paints the whole face anew from that state. Measures are shares of the radius, so the
 * drawing scales with its box.
 */
#include "games/puzzles/shared/clock_face.h"

#include <array>

#include "core/settings/static_datas.h"
#include "engine/graphics/canvas.h"

namespace nook::puzzles {
namespace {

constexpr int kMinutesPerNumeral = kMinutesInHour / kHoursOnDial;
// Indexed by the hour modulo 12, which is why "XII" stands first.
constexpr std::array<const char*, kHoursOnDial> kRomanNumerals{
    "XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};

struct DialLook {
  Color rim;
  Color face;
};
// Indexed by the value of Dial, so the order must follow that enum.
constexpr std::array<DialLook, kDialCount> kLooks{{{ui::kBrand, Color::Hex(0xF8F6FF)},
                                                   {Color::Hex(0xC98A1B), Color::Hex(0xFFF9EA)},
                                                   {Color::Hex(0x14919B), Color::Hex(0xEEFAFB)}}};
constexpr Color kMinuteNeedleColor = ui::kBrand;

/// A stroke along a radius. Like every measure of the dial, these are shares of its radius.
struct Ray {
  float from;
  float to;
  float width;
};
// On a dial of radius 200 this mark runs from 170 to 179 and is 2.2 wide.
constexpr Ray kMinuteMark{0.85f, 0.895f, 0.011f};
constexpr Ray kHourMark{0.825f, 0.89f, 0.026f};
constexpr Ray kBareHourMark{0.72f, 0.885f, 0.036f};
constexpr Ray kHourNeedle{0, 0.47f, 0.08f};
constexpr Ray kMinuteNeedle{0, 0.82f, 0.042f};
constexpr float kFaceRadius = 0.935f;
constexpr float kNumeralRadius = 0.675f;
constexpr float kNumberSize = 0.2f;
constexpr float kRomanSize = 0.15f;
constexpr float kHubRadius = 0.065f;

/// Draws on a dial of a given place and size.
struct DialPainter {
  Canvas& canvas;
  Vec2 centre;
  float radius;

  void Disc(float share, Color color) const { canvas.FillCircle(centre, share * radius, color); }

  void Stroke(Ray ray, float degrees, Color color) const {
    canvas.DrawLine(centre + Polar(degrees, ray.from * radius),
                    centre + Polar(degrees, ray.to * radius), ray.width * radius, color);
  }

  void Marks(Dial dial) const {
    for (int minute = 0; minute < kMinutesInHour; ++minute) {
      const float degrees = static_cast<float>(minute) * kDegreesPerMinute;
      // Minute 15 is a multiple of 5, so it gets an hour mark at 90 degrees; minute 16 gets a
      // minute mark at 96.
      if (minute % kMinutesPerNumeral == 0) {
        Stroke(dial == Dial::kBare ? kBareHourMark : kHourMark, degrees, ui::kInk);
      } else {
        Stroke(kMinuteMark, degrees, ui::kSoftInk);
      }
    }
  }

  void Numerals(Dial dial) const {
    const bool roman = dial == Dial::kRoman;
    for (int hour = 1; hour <= kHoursOnDial; ++hour) {
      const Vec2 at = Polar(static_cast<float>(hour) * kDegreesPerHour, kNumeralRadius * radius);
      // Hour 12 wraps to index 0 for the Roman numeral, while the plain number is written as it
      // is.
      canvas.DrawText(roman ? kRomanNumerals[hour % kHoursOnDial] : std::to_string(hour),
                      centre + at, (roman ? kRomanSize : kNumberSize) * radius, ui::kInk);
    }
  }
};

}  // namespace

ClockFace::ClockFace() {
  SetName("Clock");
  SetSize(kFill, kFill);
  SetScale(0);
}

void ClockFace::Set(Dial dial, NeedleAngles needles) {
  dial_ = dial;
  needles_ = needles;
  Redraw();
}

Tween ClockFace::TurnHourNeedle(float degrees, float seconds) {
  return Turn(needles_.hour, degrees, seconds);
}

Tween ClockFace::TurnMinuteNeedle(float degrees, float seconds) {
  return Turn(needles_.minute, degrees, seconds);
}

// The tween writes straight into the member that `needle` refers to, so both needles can turn at
// once without disturbing each other. Angles are not reduced to a single turn: going from 30 to
// 390 takes the needle once round.
Tween ClockFace::Turn(float& needle, float degrees, float seconds) {
  return Animate(needle, degrees, seconds, [this, &needle](float angle) {
    needle = angle;
    Redraw();
  });
}

void ClockFace::Draw(Canvas& canvas) const {
  // Half the shorter side, so that the dial stays round and fits a box that is not square.
  const DialPainter paint{canvas, bounds().centre(), std::min(size().x, size().y) / 2};
  const DialLook& look = kLooks[static_cast<int>(dial_)];
  // Later strokes cover earlier ones. The face hides all of the first disc but a rim of 0.065 of
  // the radius, and the hub comes last to cover the inner ends of the needles.
  paint.Disc(1, look.rim);
  paint.Disc(kFaceRadius, look.face);
  paint.Marks(dial_);
  if (dial_ != Dial::kBare) paint.Numerals(dial_);
  paint.Stroke(kHourNeedle, needles_.hour, ui::kInk);
  paint.Stroke(kMinuteNeedle, needles_.minute, kMinuteNeedleColor);
  paint.Disc(kHubRadius, kMinuteNeedleColor);
}

ClockCard::ClockCard()
    : Card(Layout::Column(ui::kGap, ui::kWideGap)),
      pill_(Add<Box>(
          {.name = "HalfOfDay", .align = Align::kTopRight, .margin = ui::kGap, .overlay = true},
          ui::kHint, kRound, Layout::Stack({ui::kWideGap, ui::kLip}))),
      txt24Hrs_(pill_.Add<Label>("", ui::OnPaper(ui::kButtonText))) {
  SetHeight(kFill);
  SetLabel("");
}

// An empty text also switches the pill off, as it would otherwise remain as an empty coloured
// shape.
void ClockCard::SetLabel(const std::string& text) {
  txt24Hrs_.SetText(text);
  pill_.SetActive(!text.empty());
}

void ClockCard::FlashReady() {
  StaticDatas::DoImageColor(*this, ui::kRight.Lighter(0.6f), ui::kMist, ui::kPaper);
}

}  // namespace nook::puzzles
