/*
 * Packs pictures into one texture, in shelves of equal height stacked from the top, and remembers
 * by key where each one went. Callers try Find() first and Add() on a miss, then fetch the box to
 * upload with TakeChanges(). When Add() finds no room it only sets a flag; Clear() must be called
 * to start again, and it invalidates every Entry pointer handed out.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>
#include <utility>

namespace nook {
namespace {

constexpr int kWhiteSide = 2;
constexpr int kMargin = 1;  // Clear pixels around each picture, for filtering to fade into.
constexpr int kShelfStep = 8;

}  // namespace

Atlas::Atlas() {
  // Growing would copy megabytes within a frame. Room that is never written costs no memory.
  picture_.pixels.reserve(static_cast<std::size_t>(kSide) * kSide);
  picture_.width = kSide;
  Clear();
}

const Atlas::Entry* Atlas::Find(std::uint64_t key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

const Atlas::Entry* Atlas::Add(std::uint64_t key, const Picture& picture, Vec2 bearing) {
  // A blank picture takes no room but still gets an entry, so the next Find() succeeds.
  if (picture.empty()) return &entries_[key];
  const int width = picture.width + 2 * kMargin;
  Shelf* shelf = ShelfFor(width, picture.height + 2 * kMargin);
  if (!shelf) {
    overflowed_ = true;
    return nullptr;
  }
  const int left = shelf->used + kMargin;
  const int top = shelf->top + kMargin;
  picture_.Paste(picture, left, top);

  // Covers the margin and the full shelf height too, so that the clear pixels are uploaded with
  // the picture.
  const PixelBox slot{shelf->used, shelf->top, shelf->used + width, shelf->top + shelf->height};
  changes_ = changes_.empty() ? slot : changes_.Joined(slot);
  shelf->used += width;
  return &(entries_[key] = {{left, top, left + picture.width, top + picture.height}, bearing});
}

void Atlas::Clear() {
  entries_.clear();
  shelves_.clear();
  overflowed_ = false;
  ++clears_;
  picture_.height = kWhiteSide;
  picture_.pixels.assign(static_cast<std::size_t>(kSide) * kWhiteSide, {});
  picture_.Paste(Picture::Blank(kWhiteSide, kWhiteSide, {255, 255, 255, 255}), 0, 0);
  changes_ = {0, 0, kWhiteSide, kWhiteSide};
}

PixelBox Atlas::TakeChanges() { return std::exchange(changes_, {}); }

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  // Rounding up lets near heights share a shelf: a picture 27 high needs 29 with margins and goes
  // on a shelf of 32.
  const int shelf_height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelf_height && shelf.used + width <= kSide) return &shelf;
  }
  if (width > kSide || picture_.height + shelf_height > kSide) return nullptr;
  shelves_.push_back({picture_.height, shelf_height, 0});
  picture_.height += shelf_height;
  // Stays within the capacity reserved by the constructor, as the height was checked against kSide
  // above.
  picture_.pixels.resize(static_cast<std::size_t>(kSide) * picture_.height);
  return &shelves_.back();
}

}  // namespace nook
