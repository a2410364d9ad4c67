#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"
#include "games/words/plain/level.h"

namespace nook::words {

/// Boxes in a ring, joined into a word by a finger that slides across them. Each joins once.
class TraceRing : public Node {
 public:
  /// A box is `traced_color` while it is part of the trace.
  TraceRing(const Texts& texts, Color traced_color);

  /// Clockwise from the top.
  std::vector<Node*> boxes() const;
  /// Leaves the line of the trace just ended on screen for a moment, turning to `color`.
  void FlashLine(Color color);

  /// The word so far, each time a box joins.
  std::function<void(const std::string&)> on_extended;
  /// The word, when the finger lifts.
  std::function<void(const std::string&)> on_traced;

 private:
  struct Stop {
    Box* box;
    Label* label;
    Vec2 centre;
  };

  void StartDrawingLine(Vec2 point);
  void PreviewLine(Vec2 point);
  void EndDrawingLine();
  /// Joins the box whose centre is within `reach` of the point, unless it is in the trace already.
  void ConnectNewItemWithLine(Vec2 point, float reach);
  void Paint(const Stop& stop, Color color);
  std::string Word() const;
  std::vector<Vec2> Path() const;

  std::vector<Stop> stops_;
  Color traced_color_;
  float box_radius_;
  Polyline* line_ = nullptr;
  std::vector<int> trace_;
  Vec2 finger_;
};

}  // namespace nook::words
