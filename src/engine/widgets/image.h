#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace nook {

class Sprite;

/// From where an image that is not full is uncovered. kRadial turns clockwise from the top.
enum class FillMethod { kFromLeft, kFromRight, kFromTop, kFromBottom, kRadial };

/// A picture tinted by the node's colour, of which a part can be shown. Without a sprite it is a
/// plain rounded box, or a disc when it fills radially: a bar, a gauge or a clock.
class Image : public Node {
 public:
  explicit Image(Color tint = kWhite, FillMethod method = FillMethod::kFromLeft, float radius = 0);

  /// The sprite keeps its proportions, centred in the node's box.
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  /// Shows a PNG file of the data folder; throws a DataError if it cannot be read.
  void Load(std::string_view path);

  /// From 0 (nothing) to 1 (all of it).
  void SetFill(float fill);
  float fill() const { return fill_; }
  Tween FillTo(float fill, float seconds);

 protected:
  void Draw(Canvas& canvas) const override;
  Vec2 MeasureContent(float max_width) const override;

 private:
  Rect PictureRect() const;
  void DrawRadially(Canvas& canvas, Rect rect) const;

  std::shared_ptr<const Sprite> sprite_;
  FillMethod method_;
  float radius_;
  float fill_ = 1;
};

}  // namespace nook
