#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/picture.h"

namespace nook {

/// The one texture that holds every glyph, emoji and sprite in use, so that a frame is one batch.
/// Its size is the bound on that cache: when it runs full it is emptied and fills again.
class Atlas {
 public:
  static constexpr int kSide = 2048;

  struct Entry {
    PixelBox box;  // Empty for a picture of nothing, such as a space.
    Vec2 bearing;  // From the pen to the picture's top left corner.
  };

  Atlas();

  const Entry* Find(std::uint64_t key) const;
  /// Returns null when there is no room left.
  const Entry* Add(std::uint64_t key, const Picture& picture, Vec2 bearing = {});
  void Clear();

  bool overflowed() const { return overflowed_; }
  /// Counts the clears: pictures drawn from the atlas before one may now show something else.
  int clears() const { return clears_; }
  /// The rows in use so far, `kSide` wide.
  const Picture& picture() const { return picture_; }
  /// The box around what was added since the last call.
  PixelBox TakeChanges();

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Shelf* ShelfFor(int width, int height);

  Picture picture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  PixelBox changes_;
  bool overflowed_ = false;
  int clears_ = 0;
};

}  // namespace nook
