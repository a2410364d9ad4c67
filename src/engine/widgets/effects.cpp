/*
 * Draws sparks, confetti and a sweeping shine, each computed afresh from a progress that runs from
 * 0 to 1. The tween started by the Effect constructor stores the progress, asks for a redraw and
 * finally destroys the node. Draw keeps nothing between frames: it restarts the same random
 * sequence each time, so a piece keeps its values as long as the order of the random calls stays
 * the same in every frame. The Play functions add the node to the tree and return it.
 */
#include "engine/widgets/effects.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics/canvas.h"

namespace nook {
namespace {

// A drawing that is a function of its progress alone, so that it needs no simulation.
class Effect : public Node {
 protected:
  explicit Effect(float seconds) {
    const auto advance = [this](float progress) {
      progress_ = progress;
      Redraw();
    };
    // Linear, because each Draw shapes its own motion from the progress.
    Animate(0, 1, seconds, advance).Eased(Ease::kLinear).Unscaled().OnComplete([this] {
      Destroy();
    });
  }

  float progress() const { return progress_; }
  // Numbers of its own, the same in every frame: decoration must not change what a game deals.
  Random NewRandom() const { return Random(seed_); }

 private:
  float progress_ = 0;
  // Taken once, when the node is made, so that NewRandom can repeat its sequence in each frame.
  uint64_t seed_ = engine().frame();
};

class Sparks : public Effect {
 public:
  Sparks(Color color, float radius) : Effect(kSeconds), radius_(radius) { SetColor(color); }

 private:
  static constexpr float kSeconds = 0.5f;
  static constexpr int kCount = 14;
  static constexpr float kTail = 0.3f;       // In parts of the way flown.
  static constexpr float kThickness = 0.1f;  // In parts of the radius.

  void Draw(Canvas& canvas) const override {
    Random random = NewRandom();
    const float left = 1 - progress();
    // Fast at first, then slowing: halfway through, left is 0.5 and the sparks have already flown
    // 1 - 0.125 = 0.875 of their way.
    const float flown = 1 - left * left * left;
    for (int i = 0; i < kCount; ++i) {
      // Each spark owns a step of about 25.7 degrees and strays at most 0.3 of a step to either
      // side, so neighbours stay at least 0.4 of a step apart and never swap places.
      const float degrees = (i + random.Range(-0.3f, 0.3f)) * 360 / kCount;
      const Vec2 head = Polar(degrees, radius_ * random.Range(0.6f, 1.0f) * flown);
      const Color shade = color().Lighter(random.Range(0.0f, 0.5f));
      // Tail and thickness both shrink with the time left. Halfway through, the line starts at
      // 0.85 of the way to its head and is 0.05 of the radius thick.
      canvas.DrawLine(head * (1 - kTail * left), head, radius_ * kThickness * left, shade);
    }
  }

  float radius_;
};

class Confetti : public Effect {
 public:
  Confetti() : Effect(kSeconds) {}

 private:
  static constexpr float kSeconds = 2.4f;
  static constexpr int kCount = 90;
  static constexpr float kSpread = 70;  // Degrees to either side of straight up.
  static constexpr float kFarthestThrow = 900;
  static constexpr float kDrag = 3.5f;    // Per second.
  static constexpr float kSinking = 520;  // Units a second, once the throw has died away.
  static constexpr float kFadeShare = 0.3f;
  static constexpr Vec2 kPiece{30, 18};
  static constexpr std::array kColors{Color::Hex(0xFFC90F), Color::Hex(0x4EED5B),
                                      Color::Hex(0xFF6B8B), Color::Hex(0x35C4F0),
                                      Color::Hex(0xFF8A3D), Color::Hex(0xB79CFF)};

  void Draw(Canvas& canvas) const override {
    Random random = NewRandom();
    const float time = progress() * kSeconds;
    // The share of the throw covered under drag, which nears 1 as the speed dies away
    // exponentially.
    const float thrown = 1 - std::exp(-kDrag * time);
    // The sinking speed grows from 0 to kSinking as the throw fades, and this is the distance that
    // results. At the end, after 2.4 seconds, it is about 520 * (2.4 - 0.286), or 1100 units.
    const float sunk = kSinking * (time - thrown / kDrag);
    // Opaque until 0.7 of the time has passed, then fading evenly; at 0.85 alpha is 0.5.
    const float alpha = std::min(1.0f, (1 - progress()) / kFadeShare);
    const Affine origin = canvas.transform();
    for (int i = 0; i < kCount; ++i) {
      const float degrees = random.Range(-kSpread, kSpread);
      Vec2 place = Polar(degrees, kFarthestThrow * random.Range(0.2f, 1.0f) * thrown);
      place.y += sunk * random.Range(0.7f, 1.2f);
      // The 1 gives each piece an angle of its own from the very first frame, before any time has
      // passed.
      const float turned = (1 + time) * random.Range(-360.0f, 360.0f);
      // Squeezing the height between 1 and -1 makes a flat piece look as if it tumbled over.
      const float flipped = std::cos(time * random.Range(5.0f, 12.0f));
      canvas.SetTransform(origin * Affine::Translation(place) * Affine::Rotation(turned) *
                          Affine::Scaling({1, flipped}));
      canvas.FillRect(Rect::Around({}, kPiece), kColors[i % kColors.size()].WithAlpha(alpha));
    }
    canvas.SetTransform(origin);
  }
};

// What is left of a convex outline where Dot(point, normal) is at least `least`.
std::vector<Vec2> Cut(const std::vector<Vec2>& outline, Vec2 normal, float least) {
  // Walks the edges, including the one from the last point to the first. A corner exactly on the
  // line is kept and adds no crossing, so it is not doubled. If nothing lies on the kept side the
  // result is empty.
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    const float from_depth = Dot(from, normal) - least;
    const float to_depth = Dot(to, normal) - least;
    if (from_depth >= 0) kept.push_back(from);
    // Opposite signs mean that the edge crosses the line. With depths of 3 and -1 the crossing
    // lies 3 / 4 of the way along.
    if (from_depth * to_depth < 0)
      kept.push_back(Lerp(from, to, from_depth / (from_depth - to_depth)));
  }
  return kept;
}

std::vector<Vec2> RoundedOutline(Vec2 size, float radius) {
  constexpr int kDegreesPerStep = 10;
  // A larger radius would make the corner arcs overlap, so it stops at half the shorter side.
  radius = std::min({radius, size.x / 2, size.y / 2});
  const Rect inner = Rect::At({}, size).Inset(radius);
  // Clockwise from the top right, to match the angles below, where 0 points up and 90 to the
  // right.
  const Vec2 centres[] = {{inner.right(), inner.y},
                          {inner.right(), inner.bottom()},
                          {inner.x, inner.bottom()},
                          inner.origin()};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int degrees = 0; degrees <= 90; degrees += kDegreesPerStep) {
      outline.push_back(centres[corner] + Polar(90.0f * corner + degrees, radius));
    }
  }
  return outline;
}

class Shine : public Effect {
 public:
  Shine(float radius, float seconds) : Effect(seconds), radius_(radius) {}

 private:
  static constexpr Vec2 kHeading{0.94f, 0.34f};
  static constexpr float kBandShare = 0.3f;  // Of the way across.
  static constexpr Color kLight = kWhite.WithAlpha(0.22f);

  void Draw(Canvas& canvas) const override {
    const Vec2 area = parent()->size();
    const std::vector<Vec2> outline = RoundedOutline(area, radius_);
    const float way = Dot(area, kHeading);
    const float reach = way * kBandShare / 2;
    // The band starts and ends just outside the shape. If the way is 1000, reach is 150 and the
    // middle runs from -150 to 1150.
    const float middle = Lerp(-reach, way + reach, progress());
    // A narrow band inside a wide one makes the middle brighter.
    for (float half : {reach, reach / 2}) {
      // The second cut uses the reversed heading, which turns "at least" into "at most" and so
      // bounds the band's far side.
      canvas.FillPolygon(Cut(Cut(outline, kHeading, middle - half), -kHeading, -middle - half),
                         kLight);
    }
  }

  float radius_;
};

}  // namespace

Node& PlaySparks(Node& parent, Vec2 world, Color color, float radius) {
  return parent.Add<Sparks>({.name = "Sparks", .at = parent.ToLocal(world)}, color, radius);
}

Node& PlayConfetti(Node& parent, Vec2 world) {
  return parent.Add<Confetti>({.name = "Confetti", .at = parent.ToLocal(world)});
}

Node& PlayShine(Node& target, float radius, float seconds) {
  return target.Add<Shine>({.name = "Shine", .at = Vec2{}}, radius, seconds);
}

}  // namespace nook
