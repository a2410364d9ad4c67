/*
 * Finds the direction of each character with FriBidi, one paragraph at a time. Text wholly below
 * the first right-to-left code skips the library and gets level 0 throughout.
 */
#include "engine/platform/bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace nook {
namespace {

constexpr char32_t kFirstRightToLeftCode = 0x590;

void AppendParagraph(std::u32string_view text, std::vector<int>& all_levels) {
  const std::vector<FriBidiChar> codes(text.begin(), text.end());
  std::vector<FriBidiLevel> levels(text.size());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_log2vis(codes.data(), static_cast<FriBidiStrIndex>(codes.size()), &direction, nullptr,
                      nullptr, nullptr, levels.data()) == 0) {
    // If the library fails, the paragraph reads left to right and still has one level per
    // character.
    std::ranges::fill(levels, 0);
  }
  all_levels.insert(all_levels.end(), levels.begin(), levels.end());
}

}  // namespace

std::vector<int> EmbeddingLevels(std::u32string_view text) {
  if (std::ranges::all_of(text, [](char32_t code) { return code < kFirstRightToLeftCode; })) {
    return std::vector<int>(text.size());
  }
  std::vector<int> levels;
  while (!text.empty()) {
    // A paragraph includes its newline, so "ab\ncd" splits into 3 and 2 characters. Without a
    // newline, the whole rest is taken.
    const std::size_t length = std::min(text.find(U'\n'), text.size() - 1) + 1;
    AppendParagraph(text.substr(0, length), levels);
    text.remove_prefix(length);
  }
  return levels;
}

}  // namespace nook
