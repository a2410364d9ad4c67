/*
 * Text becomes lines in two stages: shaping picks faces and glyphs once per string, with no size
 * involved, and SetLines then applies size and width. Layout, LayoutToFit and Measure share the
 * shaped result, so trying many sizes shapes a text only once. Shaped texts and single glyphs are
 * remembered by their string, while a face, once opened, stays open as long as its owner.
 */
#include "engine/graphics/fonts.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/graphics/shaped_text.h"
#include "engine/platform/typeface.h"

namespace nook {
namespace {

// In the order of `Face`.
constexpr std::array kFontFiles{"main.ttf", "cyrillic.otf", "symbols.ttf",
                                "cjk.ttf",  "emoji.ttf",    "icons.ttf"};
// The Chinese and Japanese face comes in a regular weight only, too light beside the others.
constexpr float kCjkThickening = 0.03f;

constexpr std::size_t kRememberedTexts = 2048;
constexpr float kShrinkStep = 0.96f;
constexpr float kFitSlack = 0.5f;

// Results by text. When it is full it starts afresh, which costs one frame's shaping.
template <typename Value>
class Memo {
 public:
  template <typename Make>
  const Value& Get(std::string_view text, Make make) {
    // The reference points into a map node, so it survives later insertions but not a clear. Use
    // it before asking the same memo for another text.
    if (const auto found = values_.find(text); found != values_.end()) return found->second;
    if (values_.size() >= kRememberedTexts) values_.clear();
    return values_.emplace(text, make()).first->second;
  }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

struct Fonts::State {
  std::filesystem::path folder;
  std::array<std::unique_ptr<Typeface>, kFontFiles.size()> typefaces;
  std::array<Memo<std::uint32_t>, kFontFiles.size()> single_glyphs;
  // The same string reads differently with and without tags, so each way has its own memo.
  Memo<ShapedText> plain_texts;
  Memo<ShapedText> marked_texts;
};

Fonts::Fonts(const Assets& assets) : state_(std::make_unique<State>()) {
  state_->folder = assets.PathOf("fonts");
}

// Defined here because unique_ptr needs the complete State to delete it.
Fonts::~Fonts() = default;

TextLayout Fonts::Layout(std::string_view text, const TextFormat& format) {
  return SetLines(Shaped(text, format.markup), format);
}

TextLayout Fonts::LayoutToFit(std::string_view text, TextFormat format, Vec2 room, float min_size) {
  const ShapedText& shaped = Shaped(text, format.markup);
  // Each step takes off 4%, so 20 becomes 19.2 and then 18.43, and the last step lands on min_size
  // exactly. The floor of 1 keeps the search short when min_size is 0.
  min_size = std::max(min_size, 1.0f);
  TextLayout layout = SetLines(shaped, format);
  while (format.size > min_size && (layout.broke_word || !Fits(layout, room))) {
    format.size = std::max(min_size, format.size * kShrinkStep);
    layout = SetLines(shaped, format);
  }
  return layout;
}

Vec2 Fonts::Measure(std::string_view text, float size, float wrap_width) {
  return Layout(text, {.size = size, .wrap_width = wrap_width}).size;
}

bool Fonts::HasGlyphs(std::string_view text) { return !Shaped(text, true).missing_glyphs; }

std::uint32_t Fonts::GlyphOf(Face face, std::string_view text) {
  return state_->single_glyphs[static_cast<std::size_t>(face)].Get(text, [&]() -> std::uint32_t {
    std::vector<ShapedGlyph> glyphs = typeface(face).Ligate(DecodeUtf8(text));
    // Glyphs that don't advance are not counted. If two or more remain, the face has not joined
    // the text, and the resulting 0 is remembered as well.
    std::erase_if(glyphs, [](const ShapedGlyph& glyph) { return glyph.advance == 0; });
    return glyphs.size() == 1 ? glyphs.front().index : 0;
  });
}

Typeface& Fonts::typeface(Face face) {
  const auto slot = static_cast<std::size_t>(face);
  std::unique_ptr<Typeface>& typeface = state_->typefaces[slot];
  if (!typeface) {
    typeface = std::make_unique<Typeface>(state_->folder / kFontFiles[slot],
                                          face == Face::kCjk ? kCjkThickening : 0);
  }
  return *typeface;
}

const ShapedText& Fonts::Shaped(std::string_view text, bool markup) {
  Memo<ShapedText>& memo = markup ? state_->marked_texts : state_->plain_texts;
  return memo.Get(text, [&] { return ShapeText(*this, text, markup); });
}

std::string StripMarkup(std::string_view text) {
  if (text.find('<') == text.npos) return std::string(text);
  std::u32string codes;
  for (const auto& character : ReadCharacters(text, true)) codes += character.code;
  return EncodeUtf8(codes);
}

bool Fits(const TextLayout& layout, Vec2 room) {
  const float leading = layout.line_height - layout.font_size;
  return layout.size.x <= room.x + kFitSlack && layout.size.y - leading <= room.y + kFitSlack;
}

}  // namespace nook
