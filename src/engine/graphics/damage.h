#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace nook {

/// A run of a frame's triangles in drawing order: one shape or glyph, as a rule. Its digest covers
/// all that decides its pixels: the places, colours and atlas places of its corners, and its clip.
struct DrawnItem {
  std::uint64_t digest = 0;
  /// Around every pixel that it can touch; never empty.
  PixelBox box;
  int batch = 0;
  int first_index = 0;
  int index_count = 0;

  bool operator==(const DrawnItem& other) const {
    return digest == other.digest && box == other.box && index_count == other.index_count;
  }
};

/// A new item starts wherever a triangle shares no corner with the item before, which is where
/// each shape of the canvas starts. Items that would touch no pixel are left out.
std::vector<DrawnItem> ItemsOf(const DrawList& list);

/// The boxes outside which two frames of one size have the same pixels. Items are matched from
/// both ends; of what lies between, equal runs are compared item by item, and each item that
/// differs gives its box in either frame. Boxes that meet are joined, and they are few.
std::vector<PixelBox> DamageBetween(std::span<const DrawnItem> before,
                                    std::span<const DrawnItem> after);

/// Remembers the frame drawn last, so that the next one need only be drawn where it differs.
class FrameDamage {
 public:
  /// Where `list` differs from the frame before: the whole of it for the first frame, after a
  /// change of size and after Forget.
  const std::vector<PixelBox>& Update(const DrawList& list);
  /// The frame before is lost, or drawn with other textures: the next one is drawn whole.
  void Forget() { forgotten_ = true; }

  /// Some of the indices of one batch.
  struct Run {
    int batch = 0;
    int first = 0;
    int count = 0;
  };
  /// The indices of the triangles that may reach into `box`, in drawing order, in runs of one
  /// batch. The list is the one last given to Update.
  void Gather(const DrawList& list, PixelBox box, std::vector<int>& indices,
              std::vector<Run>& runs) const;

 private:
  std::vector<DrawnItem> items_;
  std::vector<PixelBox> boxes_;
  int width_ = 0;
  int height_ = 0;
  bool forgotten_ = true;
};

}  // namespace nook
