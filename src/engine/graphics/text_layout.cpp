#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/graphics/shaped_text.h"

namespace nook {
namespace {

using Characters = std::vector<ShapedText::Character>;

// Lets a text fit the very width that it was measured at, whatever rounding did in between.
constexpr float kWidthSlack = 0.05f;
// A centred paragraph is evened out until its last line is this long, beside its widest.
constexpr float kLeastShareOfLastLine = 0.6f;
constexpr float kNarrowing = 0.01f;

struct Line {
  int begin = 0;
  int end = 0;      // Past its trailing blanks and newline.
  float width = 0;  // In parts of the size, without the blanks at which it was wrapped.
  bool broke_word = false;
};

// Chinese and Japanese are written without spaces and may break between any two signs.
bool IsIdeographic(char32_t code) {
  return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBefore(const Characters& characters, int index) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?)、。，！？：）」ー";
  const auto& current = characters[index];
  const auto& previous = characters[index - 1];
  if (!current.starts_cluster) return false;
  if (previous.code == U' ') return current.code != U' ';
  if (kNeverFirst.find(current.code) != kNeverFirst.npos) return false;
  const bool after_hyphen = previous.code == U'-' && index > 1 && characters[index - 2].code > U'@';
  return after_hyphen || IsIdeographic(current.code) || IsIdeographic(previous.code) ||
         (previous.face == Face::kEmoji && current.face == Face::kEmoji);
}

// From `begin` to the next place where a line may end.
float WordWidth(const Characters& characters, int begin) {
  float width = 0;
  for (int i = begin; i < static_cast<int>(characters.size()); ++i) {
    if (characters[i].code == U' ' || characters[i].code == U'\n') break;
    if (i > begin && MayBreakBefore(characters, i)) break;
    width += characters[i].advance;
  }
  return width;
}

Line NextLine(const Characters& characters, int begin, float max_width) {
  const int count = static_cast<int>(characters.size());
  std::optional<Line> at_last_break;
  float pen = 0;
  float inked = 0;
  for (int i = begin; i < count; ++i) {
    const auto& character = characters[i];
    if (character.code == U'\n') return {begin, i + 1, inked};
    if (i > begin && MayBreakBefore(characters, i)) at_last_break = Line{begin, i, inked};
    pen += character.advance;
    if (character.code == U' ') continue;
    if (pen > max_width && i > begin && character.starts_cluster) {
      // A word that must be broken anyway gains nothing by starting a line of its own.
      const bool moves = at_last_break && WordWidth(characters, at_last_break->end) <= max_width;
      return moves ? *at_last_break : Line{begin, i, inked, true};
    }
    inked = pen;
  }
  return {begin, count, pen <= max_width ? pen : inked};
}

// The lines from `begin` to the next newline.
std::vector<Line> BreakParagraph(const Characters& characters, int begin, float max_width) {
  std::vector<Line> lines{NextLine(characters, begin, max_width)};
  while (lines.back().end < std::ssize(characters) &&
         characters[lines.back().end - 1].code != U'\n')
    lines.push_back(NextLine(characters, lines.back().end, max_width));
  return lines;
}

// Narrows a paragraph as far as its number of lines allows, so that no word is left on its own.
void EvenOut(const Characters& characters, std::vector<Line>& lines) {
  while (lines.size() > 1) {
    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    if (lines.back().width >= widest * kLeastShareOfLastLine) return;
    std::vector<Line> narrower =
        BreakParagraph(characters, lines.front().begin, widest - kNarrowing);
    if (narrower.size() != lines.size() || std::ranges::any_of(narrower, &Line::broke_word)) return;
    // A line of one sign cannot be made narrower.
    if (std::ranges::max(narrower, {}, &Line::width).width >= widest) return;
    lines = std::move(narrower);
  }
}

std::vector<Line> BreakLines(const Characters& characters, float max_width, bool even) {
  const int count = static_cast<int>(characters.size());
  std::vector<Line> lines;
  do {
    std::vector<Line> paragraph =
        BreakParagraph(characters, lines.empty() ? 0 : lines.back().end, max_width);
    if (even) EvenOut(characters, paragraph);
    lines.insert(lines.end(), paragraph.begin(), paragraph.end());
  } while (lines.back().end < count);
  if (count > 0 && characters.back().code == U'\n') lines.push_back({count, count});
  return lines;
}

// The line's characters from left to right: each embedded run is reversed, the deepest first.
std::vector<int> VisualOrder(const Characters& characters, const Line& line) {
  std::vector<int> order(line.end - line.begin);
  std::iota(order.begin(), order.end(), line.begin);
  int deepest = 0;
  for (int index : order) deepest = std::max(deepest, characters[index].level);
  for (int level = deepest; level > 0; --level) {
    const auto embedded = [&](int index) { return characters[index].level >= level; };
    for (auto run = order.begin(); run != order.end();) {
      const auto first = std::find_if(run, order.end(), embedded);
      run = std::find_if_not(first, order.end(), embedded);
      std::reverse(first, run);
    }
  }
  return order;
}

// In right-to-left text the blanks that end a line hang out on its left.
float LeftOverhang(const Characters& characters, const Line& line) {
  if (line.begin == line.end || characters[line.end - 1].level % 2 == 0) return 0;
  float whole = 0;
  for (int i = line.begin; i < line.end; ++i) whole += characters[i].advance;
  return whole - line.width;
}

void PlaceLine(const ShapedText& text, const Line& line, int number, float left,
               TextLayout& layout) {
  const float size = layout.font_size;
  const float top = number * layout.line_height;
  const float baseline = top + (layout.line_height + kCapHeight * size) / 2;
  float x = left - LeftOverhang(text.characters, line) * size;
  for (int index : VisualOrder(text.characters, line)) {
    const auto& character = text.characters[index];
    for (int i = 0; i < character.glyph_count; ++i) {
      const ShapedGlyph& glyph = text.glyphs[character.first_glyph + i];
      layout.glyphs.push_back(
          {character.face, glyph.index, Vec2{x, baseline} + glyph.offset * size, character.color});
    }
    const float width = character.advance * size;
    layout.carets[index] = character.level % 2 == 0
                               ? TextLayout::Caret{{x, top}, width, number}
                               : TextLayout::Caret{{x + width, top}, -width, number};
    x += width;
  }
  // The next line overwrites this, unless it is the caret past the last character.
  TextLayout::Caret& after = layout.carets[line.end];
  after = {{left, top}, 0, number};
  if (line.end > line.begin) {
    const TextLayout::Caret& last = layout.carets[line.end - 1];
    after.top.x = last.top.x + last.advance;
  }
}

}  // namespace

TextLayout SetLines(const ShapedText& text, const TextFormat& format) {
  const float max_width = format.wrap_width > 0 ? (format.wrap_width + kWidthSlack) / format.size
                                                : std::numeric_limits<float>::infinity();
  // What the player types, which has no markup, must not shift under the caret.
  const bool even = format.alignment == 0.5f && format.markup;
  const std::vector<Line> lines = BreakLines(text.characters, max_width, even);

  TextLayout layout;
  layout.font_size = format.size;
  layout.line_height = format.size * format.line_height;
  layout.line_count = static_cast<int>(lines.size());
  layout.missing_glyphs = text.missing_glyphs;
  layout.size = {std::ranges::max(lines, {}, &Line::width).width * format.size,
                 layout.line_height * layout.line_count};
  layout.glyphs.reserve(text.glyphs.size());
  layout.carets.resize(text.characters.size() + 1);
  for (int number = 0; number < layout.line_count; ++number) {
    const Line& line = lines[number];
    layout.broke_word |= line.broke_word;
    PlaceLine(text, line, number, (layout.size.x - line.width * format.size) * format.alignment,
              layout);
  }
  return layout;
}

int TextLayout::CaretAt(Vec2 point) const {
  const int line = std::clamp(static_cast<int>(point.y / line_height), 0, line_count - 1);
  int nearest = 0;
  float least = std::numeric_limits<float>::infinity();
  for (int i = 0; i < std::ssize(carets); ++i) {
    const float distance = std::abs(carets[i].top.x - point.x);
    // On a tie the later one wins, which keeps the caret out of the middle of a cluster.
    if (carets[i].line != line || distance > least) continue;
    nearest = i;
    least = distance;
  }
  return nearest;
}

}  // namespace nook
