/*
 * Holds two rules that depend on nothing but the span they are given: which figure stands out in
 * one attribute, and when wrong answers end the run.
 */
#include "assessment/object_match/rules.h"

#include "engine/base/lists.h"

namespace nook::assessment {
namespace {

constexpr int kWrongInARowToFail = 4;

bool Agree(const ObjectMatchSprite& first, const ObjectMatchSprite& second, Attribute attribute) {
  if (attribute == Attribute::kColor) return first.spriteColor == second.spriteColor;
  if (attribute == Attribute::kShape) return first.sprite == second.sprite;
  if (attribute == Attribute::kFill) return first.hollow == second.hollow;
  return first.small == second.small;
}

}  // namespace

std::optional<int> OddFigure(std::span<const ObjectMatchSprite> figures, Attribute attribute) {
  const auto count_like = [&](int index) {
    return std::ranges::count_if(figures, [&](const ObjectMatchSprite& other) {
      return Agree(figures[index], other, attribute);
    });
  };
  const int count = Count(figures);
  for (int index = 0; index < count; ++index) {
    // Each figure also counts itself, so the odd one has a count of 1. Its neighbour then has to
    // agree with all but one: red, red, red, blue gives 3, but red, red, blue, green gives none,
    // as blue's neighbour counts 1 and not 3.
    if (count_like(index) == 1 && count_like((index + 1) % count) == count - 1) return index;
  }
  return std::nullopt;
}

bool HasFailedMatching(std::span<const ScoreEntry> entries) {
  // The size is checked first, because last() needs that many entries. One right answer among the
  // last four keeps the run going.
  return Count(entries) >= kWrongInARowToFail &&
         std::ranges::none_of(entries.last(kWrongInARowToFail), &ScoreEntry::isTrue);
}

}  // namespace nook::assessment
