/*
 * Finds where a frame differs from the one before, and which triangles to draw again there.
 * ItemsOf cuts a draw list into items, each with a box and a digest; DamageBetween matches the
 * items of two frames and merges the boxes of those that differ. FrameDamage keeps the latest
 * items, so Update must run before Gather and with the same list, since the items hold positions
 * in its indices.
 */
#include "engine/graphics/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace nook {
namespace {

// Past this many boxes, a new one joins the box that it makes grow least.
constexpr std::size_t kMostBoxes = 6;
// Pixels added around an item's corners, for the rounding of its edges to pixel centres.
constexpr int kMargin = 1;
// Pixels; keeps far or invalid corners within an int.
constexpr float kFarthest = 1e6f;

// Each word is folded into all that came before, so the order of corners counts. Equal digests are
// taken to mean equal content.
std::uint64_t Mixed(std::uint64_t digest, std::uint64_t word) {
  digest ^= word * 0x9e3779b97f4a7c15ULL;
  digest = std::rotl(digest, 29) * 0xbf58476d1ce4e5b9ULL;
  return digest ^ (digest >> 31);
}

std::uint64_t Pair(std::uint32_t high, std::uint32_t low) {
  return (static_cast<std::uint64_t>(high) << 32) | low;
}

// Compares bits, not values: 0 and -0 differ, which costs at most a needless redraw, while an
// unchanged NaN equals itself.
std::uint64_t Pair(float high, float low) {
  return Pair(std::bit_cast<std::uint32_t>(high), std::bit_cast<std::uint32_t>(low));
}

std::uint64_t Pair(int high, int low) {
  return Pair(static_cast<std::uint32_t>(high), static_cast<std::uint32_t>(low));
}

// fmin and fmax pass over a NaN, so it becomes kFarthest. With std::min it could get through, and
// turning it into an int is undefined.
float Tamed(float value) { return std::fmax(std::fmin(value, kFarthest), -kFarthest); }

// Gathers the triangles of one item.
class ItemMaker {
 public:
  ItemMaker(const DrawList& list, std::vector<DrawnItem>& items) : list_(list), items_(items) {}

  // The item before must be closed first, as Close cuts its box by the current clip. The clip
  // starts each digest, so the same triangles under another clip count as changed.
  void StartBatch(int batch) {
    batch_ = batch;
    clip_ = list_.batches[batch].clip.Within({0, 0, list_.width, list_.height});
    clip_digest_ = Mixed(Mixed(0, Pair(clip_.left, clip_.top)), Pair(clip_.right, clip_.bottom));
  }

  void Add(int first_index) {
    const int* corners = &list_.indices[first_index];
    const auto [lowest, highest] = std::minmax({corners[0], corners[1], corners[2]});
    // Vertices are appended shape by shape, so a triangle whose corners all come after those seen
    // begins a new item. A quad on corners 0 to 3 stays whole with triangles 0 1 2 and 0 2 3; a
    // triangle 4 5 6 then closes it.
    if (open_ && lowest > highest_corner_) Close();
    if (!open_) Open(first_index);
    for (int i = 0; i < 3; ++i) AddCorner(list_.vertices[corners[i]]);
    highest_corner_ = std::max(highest_corner_, highest);
    item_.index_count += 3;
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    const auto down = [](float value) { return static_cast<int>(std::floor(value)) - kMargin; };
    const auto up = [](float value) { return static_cast<int>(std::ceil(value)) + kMargin; };
    // Edges from 10.3 to 20.2 become 9 to 22 before the clip cuts them. An item outside its clip
    // is dropped here.
    item_.box = PixelBox{down(left_), down(top_), up(right_), up(bottom_)}.Within(clip_);
    if (!item_.box.empty()) items_.push_back(item_);
  }

 private:
  void Open(int first_index) {
    open_ = true;
    item_ = {.digest = clip_digest_, .box = {}, .batch = batch_, .first_index = first_index};
    highest_corner_ = -1;
    // Starts inside out, so the first corner sets all four sides.
    left_ = top_ = std::numeric_limits<float>::max();
    right_ = bottom_ = std::numeric_limits<float>::lowest();
  }

  void AddCorner(const Vertex& corner) {
    const Pixel color = corner.color;
    const std::uint32_t rgba = std::bit_cast<std::uint32_t>(color);
    // The digest takes the raw position and the box the tamed one, so a move beyond the limit
    // still counts as a change.
    item_.digest = Mixed(item_.digest, Pair(corner.position.x, corner.position.y));
    item_.digest = Mixed(item_.digest, Pair(rgba, std::bit_cast<std::uint32_t>(corner.uv.x)));
    item_.digest = Mixed(item_.digest, std::bit_cast<std::uint32_t>(corner.uv.y));
    const float x = Tamed(corner.position.x);
    const float y = Tamed(corner.position.y);
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }

  const DrawList& list_;
  std::vector<DrawnItem>& items_;
  int batch_ = 0;
  PixelBox clip_;
  std::uint64_t clip_digest_ = 0;
  bool open_ = false;
  DrawnItem item_;
  int highest_corner_ = -1;
  float left_ = 0;
  float top_ = 0;
  float right_ = 0;
  float bottom_ = 0;
};

// Boxes that merely share an edge or a corner count as meeting too.
bool Meet(PixelBox a, PixelBox b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Wide enough for 65536 by 65536, which an int cannot hold.
long long AreaOf(PixelBox box) { return static_cast<long long>(box.width()) * box.height(); }

void AddBox(std::vector<PixelBox>& boxes, PixelBox box) {
  if (box.empty()) return;
  for (auto met = boxes.begin(); met != boxes.end();) {
    if (Meet(*met, box)) {
      box = box.Joined(*met);
      boxes.erase(met);
      // The grown box may now meet one already passed, so the search starts over. It ends because
      // each join removes a box, and the boxes that stay do not meet each other.
      met = boxes.begin();
    } else {
      ++met;
    }
  }
  if (boxes.size() < kMostBoxes) {
    boxes.push_back(box);
    return;
  }
  const auto growth = [box](PixelBox other) { return AreaOf(other.Joined(box)) - AreaOf(other); };
  const auto nearest = std::ranges::min_element(boxes, {}, growth);
  // Copied before the erase, which invalidates `nearest`.
  const PixelBox joined = nearest->Joined(box);
  boxes.erase(nearest);
  // The joined box may meet others, so it goes through the same search. The erase left a free
  // place, so this goes one level deep.
  AddBox(boxes, joined);
}

}  // namespace

std::vector<DrawnItem> ItemsOf(const DrawList& list) {
  std::vector<DrawnItem> items;
  ItemMaker maker(list, items);
  for (int batch = 0; batch < static_cast<int>(list.batches.size()); ++batch) {
    const DrawList::Batch& run = list.batches[batch];
    maker.StartBatch(batch);
    for (int i = run.first_index; i + 3 <= run.first_index + run.index_count; i += 3) maker.Add(i);
    // An item holds a single batch number, so it must not run on into the next batch.
    maker.Close();
  }
  return items;
}

std::vector<PixelBox> DamageBetween(std::span<const DrawnItem> before,
                                    std::span<const DrawnItem> after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  // The limit keeps an item from being matched from both ends. With A A before and A after, the
  // head takes one A, the tail nothing, and the other A remains as damage.
  while (tail < shorter - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  before = before.subspan(head, before.size() - head - tail);
  after = after.subspan(head, after.size() - head - tail);

  std::vector<PixelBox> boxes;
  // With equal counts, items are compared pair by pair; otherwise all that remains counts as
  // changed. From A B C to A X B C, the ends match and X alone is left.
  const bool in_step = before.size() == after.size();
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (in_step && before[i] == after[i]) continue;
    // The old place is damaged as well, since what lay beneath the item must show again.
    AddBox(boxes, before[i].box);
    if (in_step) AddBox(boxes, after[i].box);
  }
  if (!in_step) {
    for (const DrawnItem& item : after) AddBox(boxes, item.box);
  }
  return boxes;
}

const std::vector<PixelBox>& FrameDamage::Update(const DrawList& list) {
  std::vector<DrawnItem> items = ItemsOf(list);
  const PixelBox whole{0, 0, list.width, list.height};
  if (forgotten_ || list.width != width_ || list.height != height_) {
    boxes_.clear();
    if (!whole.empty()) boxes_.push_back(whole);
  } else {
    // Needs the items of the frame before, so `items_` is replaced afterwards.
    boxes_ = DamageBetween(items_, items);
  }
  items_ = std::move(items);
  width_ = list.width;
  height_ = list.height;
  forgotten_ = false;
  return boxes_;
}

void FrameDamage::Gather(const DrawList& list, PixelBox box, std::vector<int>& indices,
                         std::vector<Run>& runs) const {
  indices.clear();
  runs.clear();
  for (const DrawnItem& item : items_) {
    // An item is taken whole if its box overlaps, so its triangles may reach beyond `box`.
    if (item.box.Within(box).empty()) continue;
    if (runs.empty() || runs.back().batch != item.batch) {
      // `first` counts within `indices`, not within the list. Two items of 6 indices in batch 0
      // and one of 3 in batch 2 give the runs {0, 0, 12} and {2, 12, 3}.
      runs.push_back({item.batch, static_cast<int>(indices.size()), 0});
    }
    const auto first = list.indices.begin() + item.first_index;
    indices.insert(indices.end(), first, first + item.index_count);
    runs.back().count += item.index_count;
  }
}

}  // namespace nook
