#include "engine/graphics/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nook {
namespace {

constexpr float kHalfFringe = 0.5f;
constexpr float kArcTolerance = 0.1f;  // Pixels between an arc and its chords.
constexpr int kMostArcSteps = 128;
constexpr float kLeastMiterCosine = 0.1f;
constexpr float kGentleTurn = 12;  // Degrees up to which a mitred join looks round.

Vec2 NormalOf(Vec2 direction) { return {direction.y, -direction.x}; }

// The offset that moves a corner one unit away from both of its edges.
Vec2 Miter(Vec2 normal_before, Vec2 normal_after) {
  const Vec2 mean = (normal_before + normal_after) / 2;
  return mean / std::max(Dot(mean, mean), kLeastMiterCosine);
}

int NextIndex(const DrawList& list) { return static_cast<int>(list.vertices.size()); }

void AddTriangle(DrawList& list, int a, int b, int c) {
  list.indices.push_back(a);
  list.indices.push_back(b);
  list.indices.push_back(c);
}

void AddTwoTriangles(DrawList& list, int a, int b, int c, int d) {
  AddTriangle(list, a, b, c);
  AddTriangle(list, a, c, d);
}

// 1 for an outline that runs clockwise on screen, else -1.
float Winding(std::span<const Vertex> outline) {
  const Vec2 origin = outline.front().position;
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += Cross(outline[i - 1].position - origin, outline[i].position - origin);
  }
  return area >= 0 ? 1 : -1;
}

// Adds the fading rim. Point i of the outline gets its inner vertex at the result + 2 i.
int AddFringe(DrawList& list, std::span<const Vertex> outline) {
  const int first = NextIndex(list);
  const int count = static_cast<int>(outline.size());
  const float reach = kHalfFringe * Winding(outline);
  Vec2 before = NormalOf((outline.front().position - outline.back().position).Normalized());
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    const Vertex& point = outline[i];
    const Vec2 after = NormalOf((outline[next].position - point.position).Normalized());
    const Vec2 outwards = Miter(before, after) * reach;
    list.vertices.push_back({point.position - outwards, point.color, point.uv});
    list.vertices.push_back({point.position + outwards, {}, point.uv});
    AddTwoTriangles(list, first + 2 * i, first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
    before = after;
  }
  return first;
}

// Whether the corner b of the triangle a, b, c can be cut off what is left of an outline.
bool IsEar(std::span<const Vertex> outline, const std::vector<int>& left, Vec2 a, Vec2 b, Vec2 c,
           float winding) {
  if (Cross(b - a, c - b) * winding < 0) return false;
  return std::ranges::none_of(left, [&](int index) {
    const Vec2 p = outline[index].position;
    return p != a && p != b && p != c && Cross(b - a, p - a) * winding >= 0 &&
           Cross(c - b, p - b) * winding >= 0 && Cross(a - c, p - c) * winding >= 0;
  });
}

// Builds a line from ribs: cuts across it, each with an offset to its left and its right edge.
class Strip {
 public:
  Strip(DrawList& list, float width, Pixel color)
      : list_(list), first_(NextIndex(list)), radius_(width / 2), color_(color) {}

  // The half circle that opens a line heading in `direction`, or closes it.
  void AddCap(Vec2 point, Vec2 direction, bool opening) {
    const int steps = ArcSteps(radius_, 90);
    const Vec2 left = NormalOf(direction);
    for (int i = 0; i <= steps; ++i) {
      const float turn = 90.0f * i / steps - (opening ? 90 : 0);
      AddRib(point, left.Rotated(turn), (-left).Rotated(-turn));
    }
  }

  void AddJoin(Vec2 previous, Vec2 point, Vec2 next) {
    const Vec2 before = NormalOf((point - previous).Normalized());
    const Vec2 after = NormalOf((next - point).Normalized());
    const Vec2 miter = Miter(before, after);
    const float turn = Degrees(std::atan2(Cross(before, after), Dot(before, after)));
    if (std::abs(turn) < kGentleTurn) {
      AddRib(point, miter, -miter);
      return;
    }
    // The inner edges meet in a point, unless that point lies beyond the ends of the two pieces.
    const float overlap = radius_ * std::abs(std::tan(Radians(turn / 2)));
    const bool edges_meet = overlap <= std::min(Distance(previous, point), Distance(point, next)) &&
                            (1 + Dot(before, after)) / 2 >= kLeastMiterCosine;
    const int steps = ArcSteps(radius_, turn);
    const Vec2 inner = edges_meet ? miter : Vec2{};
    if (!edges_meet) AddRib(point, before, -before);
    for (int i = 0; i <= steps; ++i) {
      const Vec2 around = before.Rotated(turn * i / steps);
      AddRib(point, turn > 0 ? around : inner, turn > 0 ? -inner : -around);
    }
    if (!edges_meet) AddRib(point, after, -after);
  }

  void Close() { Connect(NextIndex(list_) - kRibVertices, first_); }

 private:
  static constexpr int kRibVertices = 4;

  void AddRib(Vec2 point, Vec2 left, Vec2 right) {
    const int rib = NextIndex(list_);
    list_.vertices.push_back({point + left * (radius_ + kHalfFringe), {}, {}});
    list_.vertices.push_back({point + left * (radius_ - kHalfFringe), color_, {}});
    list_.vertices.push_back({point + right * (radius_ - kHalfFringe), color_, {}});
    list_.vertices.push_back({point + right * (radius_ + kHalfFringe), {}, {}});
    if (rib > first_) Connect(rib - kRibVertices, rib);
  }

  void Connect(int from, int to) {
    for (int i = 0; i + 1 < kRibVertices; ++i) {
      AddTwoTriangles(list_, from + i, to + i, to + i + 1, from + i + 1);
    }
  }

  DrawList& list_;
  int first_;
  float radius_;
  Pixel color_;
};

}  // namespace

void AddFan(DrawList& list, std::span<const Vertex> outline) {
  if (outline.size() < 3) return;
  const int first = AddFringe(list, outline);
  for (int i = 2; i < std::ssize(outline); ++i)
    AddTriangle(list, first, first + 2 * (i - 1), first + 2 * i);
}

void AddPolygon(DrawList& list, std::span<const Vertex> outline) {
  if (outline.size() < 3) return;
  const int first = AddFringe(list, outline);
  const float winding = Winding(outline);
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::size_t at = 0;
  std::size_t refused = 0;
  while (left.size() >= 3) {
    at %= left.size();
    const int a = left[(at + left.size() - 1) % left.size()];
    const int b = left[at];
    const int c = left[(at + 1) % left.size()];
    // An outline that crosses itself runs out of ears; cutting anyway ends the loop.
    if (refused > left.size() || IsEar(outline, left, outline[a].position, outline[b].position,
                                       outline[c].position, winding)) {
      AddTriangle(list, first + 2 * a, first + 2 * b, first + 2 * c);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      refused = 0;
    } else {
      ++refused;
    }
    ++at;
  }
}

void AddStroke(DrawList& list, std::span<const Vec2> points, float width, Pixel color,
               bool closed) {
  const std::size_t count = points.size();
  if (count == 0) return;
  Strip strip(list, width, color);
  if (closed && count > 2) {
    for (std::size_t i = 0; i < count; ++i) {
      strip.AddJoin(points[(i + count - 1) % count], points[i], points[(i + 1) % count]);
    }
    strip.Close();
    return;
  }
  const auto heading = [&](std::size_t to) {
    return count > 1 ? (points[to] - points[to - 1]).Normalized() : Vec2{1, 0};
  };
  strip.AddCap(points.front(), heading(1), true);
  for (std::size_t i = 1; i + 1 < count; ++i)
    strip.AddJoin(points[i - 1], points[i], points[i + 1]);
  strip.AddCap(points.back(), heading(count - 1), false);
}

void AddQuad(DrawList& list, std::span<const Vertex, 4> corners) {
  const int first = NextIndex(list);
  list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
  AddTwoTriangles(list, first, first + 1, first + 2, first + 3);
}

int ArcSteps(float radius, float sweep_degrees) {
  const float steps = Radians(std::abs(sweep_degrees)) * std::sqrt(radius / (8 * kArcTolerance));
  return steps >= 1 ? static_cast<int>(std::min<float>(std::ceil(steps), kMostArcSteps)) : 1;
}

}  // namespace nook
