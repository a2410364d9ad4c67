/*
 * Lays boxes out in a circle and turns a press, slide and lift into a word. The pointer handlers
 * call StartDrawingLine, PreviewLine and EndDrawingLine, which share finger_, the last point
 * followed, and trace_, the indices of the joined boxes in order. ConnectNewItemWithLine is the
 * one place where a box joins. Word and Path derive the text and the line from trace_, so both are
 * empty once it is cleared.
 */
#include "games/words/plain/trace_ring.h"

#include "ui/ui.h"

namespace nook::words {
namespace {

constexpr float kSide = 984;
constexpr float kRim = 40;
constexpr float kLineWidth = 24;
constexpr float kFlashSeconds = 0.3f;
// A crowded ring has smaller boxes.
constexpr int kMostLargeBoxes = 7;
constexpr float kLargeRadius = 116;
constexpr float kSmallRadius = 96;
constexpr float kLetterSize = 120;
constexpr float kSyllableSize = 56;
// A passing finger must come this much nearer than a box's edge, so that the straight way between
// two boxes misses the one that stands between them.
constexpr float kPassingReach = 0.7f;
// A quick swipe is followed in steps of this length, so that it skips no box.
constexpr float kStep = 16;
// Raises the sound with each box joined: the first plays at 1, the third at 1.16.
constexpr float kPitchPerBox = 0.08f;

}  // namespace

TraceRing::TraceRing(const Texts& texts, Color traced_color)
    : traced_color_(traced_color),
      box_radius_(Count(texts) <= kMostLargeBoxes ? kLargeRadius : kSmallRadius) {
  SetName("QuestionBG");
  SetSize(kSide, kSide);
  SetTouchRole(TouchRole::kArea);
  Add<Box>({.width = kFill, .height = kFill}, ui::kShade, kRound);
  // Added between the disc and the boxes, a place among the siblings that FlashLine reuses for its
  // copy.
  line_ = &Add<Polyline>({.width = kFill, .height = kFill}, ui::kPaper, kLineWidth);

  // A single longer text puts the whole ring in the smaller type, so that its boxes match.
  const bool letters = std::ranges::all_of(texts, [](auto& text) { return text.size() == 1; });
  const TextStyle style = ui::kTitle.WithSize(letters ? kLetterSize : kSyllableSize).OneLine();
  for (const std::string& text : texts) {
    const float degrees =
        360.0f * static_cast<float>(stops_.size()) / static_cast<float>(texts.size());
    // Large boxes have their centres 492 - 40 - 116 = 336 from the middle, small ones 356, so both
    // kinds end 40 short of the disc's edge.
    const Vec2 centre = Vec2{kSide, kSide} / 2 + Polar(degrees, kSide / 2 - kRim - box_radius_);
    auto& box = Add<Box>({.width = 2 * box_radius_, .height = 2 * box_radius_, .at = centre},
                         ui::kPaper, kRound, Layout::Stack({ui::kLip, 0, ui::kLip, ui::kLip}));
    box.SetLip(ui::kLip);
    Paint(stops_.emplace_back(Stop{&box, &box.Add<Label>(text, style), centre}), ui::kPaper);
  }

  PointerHandlers& handlers = pointer();
  handlers.drag_threshold = 0;
  handlers.carried = false;
  handlers.on_press = [this](const PointerEvent& event) {
    StartDrawingLine(ToLocal(event.position));
  };
  handlers.on_drag = [this](const PointerEvent& event) { PreviewLine(ToLocal(event.position)); };
  handlers.on_release = [this](const PointerEvent&) { EndDrawingLine(); };
}

std::vector<Node*> TraceRing::boxes() const {
  std::vector<Node*> boxes;
  for (const Stop& stop : stops_) boxes.push_back(stop.box);
  return boxes;
}

// Copies the path from trace_, so it must be called from within on_traced; after that the trace is
// gone. The copy removes itself when its colour change ends.
void TraceRing::FlashLine(Color color) {
  auto& flash = Add<Polyline>({.width = kFill, .height = kFill}, ui::kPaper, kLineWidth);
  flash.SetSiblingIndex(line_->sibling_index());
  flash.SetPoints(Path());
  flash.ColorTo(color, kFlashSeconds).OnComplete([&flash] { flash.Destroy(); });
}

// A press counts over the full radius. One that hits no box leaves the trace empty, and
// PreviewLine then ignores the slide, so a trace has to begin on a box.
void TraceRing::StartDrawingLine(Vec2 point) {
  finger_ = point;
  ConnectNewItemWithLine(point, box_radius_);
}

void TraceRing::PreviewLine(Vec2 point) {
  if (trace_.empty()) return;
  // A move of 40 is followed in steps of 16, 16 and 8. The last step lands on `point` exactly,
  // which is what ends the loop.
  while (finger_ != point) {
    const bool is_near = Distance(finger_, point) <= kStep;
    finger_ = is_near ? point : finger_ + (point - finger_).Normalized() * kStep;
    ConnectNewItemWithLine(finger_, box_radius_ * kPassingReach);
  }
  std::vector<Vec2> path = Path();
  path.push_back(finger_);
  line_->SetPoints(std::move(path));
}

void TraceRing::EndDrawingLine() {
  if (trace_.empty()) return;
  // A finger that stops on the edge of a box meant that box too.
  ConnectNewItemWithLine(finger_, box_radius_);
  line_->SetPoints({});
  for (const int index : trace_) Paint(stops_[index], ui::kPaper);
  // Runs before the trace is cleared, so that the listener can still call FlashLine.
  Call(on_traced, Word());
  trace_.clear();
}

void TraceRing::ConnectNewItemWithLine(Vec2 point, float reach) {
  for (int index = 0; index < Count(stops_); ++index) {
    if (Has(trace_, index) || Distance(point, stops_[index].centre) > reach) continue;
    PlaySound("Move", 1, 1 + kPitchPerBox * static_cast<float>(trace_.size()));
    // Joins the trace before on_extended runs, so that the word it reports includes this box.
    trace_.push_back(index);
    Paint(stops_[index], traced_color_);
    Call(on_extended, Word());
  }
}

void TraceRing::Paint(const Stop& stop, Color color) {
  stop.box->SetColor(color);
  stop.label->SetColor(ui::InkOn(color));
}

std::string TraceRing::Word() const {
  std::string word;
  for (const int index : trace_) word += stops_[index].label->text();
  return word;
}

std::vector<Vec2> TraceRing::Path() const {
  std::vector<Vec2> path;
  for (const int index : trace_) path.push_back(stops_[index].centre);
  return path;
}

}  // namespace nook::words
