/*
 * Text passes through here in a fixed order: colour tags are read and removed, each character gets
 * a face, then a direction level, and runs that share both are shaped. The code string is rebuilt
 * from the characters that remain, so one index serves codes, characters and levels alike. Glyphs
 * gather in one list, and each cluster's first character records where its glyphs begin, how many
 * there are and how far they advance.
 */
#include "engine/graphics/shaped_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>
#include <utility>

#include "engine/base/strings.h"
#include "engine/graphics/fonts.h"
#include "engine/platform/bidi.h"

namespace nook {
namespace {

using Character = ShapedText::Character;
using CodeRange = std::pair<char32_t, char32_t>;

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kAsText = 0xFE0E;
constexpr char32_t kAsEmoji = 0xFE0F;

// Accents, joiners, key caps, variation selectors, skin tones and flag tags.
constexpr auto kModifiers = std::to_array<CodeRange>({{0x300, 0x36F},
                                                      {0x200C, 0x200D},
                                                      {0x20E3, 0x20E3},
                                                      {0xFE00, 0xFE0F},
                                                      {0x1F3FB, 0x1F3FF},
                                                      {0xE0020, 0xE007F}});

// Characters that are pictures unless they are asked to be text.
constexpr auto kPictures = std::to_array<CodeRange>({{0x231A, 0x231B},
                                                     {0x23E9, 0x23F3},
                                                     {0x2614, 0x2615},
                                                     {0x2648, 0x2653},
                                                     {0x267F, 0x267F},
                                                     {0x2693, 0x2693},
                                                     {0x26A1, 0x26A1},
                                                     {0x26AA, 0x26AB},
                                                     {0x26BD, 0x26FD},
                                                     {0x2705, 0x2705},
                                                     {0x270A, 0x270B},
                                                     {0x2728, 0x2728},
                                                     {0x274C, 0x274E},
                                                     {0x2753, 0x2757},
                                                     {0x2795, 0x2797},
                                                     {0x2B1B, 0x2B1C},
                                                     {0x2B50, 0x2B55},
                                                     {0x1F000, 0x1FAFF}});

// Names must match exactly, so "Red" is no colour and its tag stays in the text.
constexpr auto kNamedColors =
    std::to_array<std::pair<std::string_view, Color>>({{"red", Color::Hex(0xED4E5C)},
                                                       {"green", Color::Hex(0x0B7F46)},
                                                       {"blue", Color::Hex(0x2F7DE1)},
                                                       {"yellow", Color::Hex(0xFFC90F)},
                                                       {"orange", Color::Hex(0xFF8A3D)},
                                                       {"purple", Color::Hex(0x5B45E0)},
                                                       {"white", kWhite},
                                                       {"black", kBlack}});

// Both ends of a range belong to it.
bool IsIn(std::span<const CodeRange> ranges, char32_t code) {
  return std::ranges::any_of(
      ranges, [code](CodeRange range) { return code >= range.first && code <= range.second; });
}

// A colour by name, or as #RRGGBB or #RRGGBBAA.
std::optional<Color> ColorCalled(std::string_view name) {
  for (const auto& [known, color] : kNamedColors) {
    if (name == known) return color;
  }
  if (!name.starts_with('#')) return std::nullopt;
  std::string digits(name.substr(1));
  // Adding full alpha lets both forms share one path: #2F7DE1 becomes 2F7DE1FF, whose top 24 bits
  // are the colour and whose last byte is alpha 1. With 80 as the last byte, alpha is 128 / 255,
  // about 0.5.
  if (digits.size() == 6) digits += "FF";
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing must reach the very end, so one character that isn't a hex digit rejects the whole
  // name. Eight digits just fill 32 bits.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
    return std::nullopt;
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

// Obeys the colour tag that `rest` starts with and returns its length, or 0 if there is none.
std::size_t ReadTag(std::u32string_view rest, std::vector<Color>& colors) {
  constexpr std::u32string_view kOpen = U"<color=";
  constexpr std::u32string_view kClose = U"</color>";
  if (rest.starts_with(kClose)) {
    // A closing tag with nothing open is still swallowed, and the check keeps the empty stack from
    // being popped.
    if (!colors.empty()) colors.pop_back();
    return kClose.size();
  }
  if (!rest.starts_with(kOpen)) return 0;
  const std::size_t end = rest.find(U'>');
  if (end == rest.npos) return 0;
  // For "<color=red>" the name runs from index 7 up to the '>' at 10, and 11 is returned. An
  // unknown colour gives 0, so the tag shows as ordinary text.
  const auto color = ColorCalled(EncodeUtf8(rest.substr(kOpen.size(), end - kOpen.size())));
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

Face FaceFor(Fonts& fonts, char32_t code, char32_t next) {
  // Control characters such as a newline take the main face without a search.
  if (code < U' ') return Face::kMain;
  // The selector that follows outranks the table: 0x2614 alone is a picture, but followed by
  // kAsText it tries the text faces first.
  const bool picture = next == kAsEmoji || (next != kAsText && IsIn(kPictures, code));
  if (picture && fonts.typeface(Face::kEmoji).Has(code)) return Face::kEmoji;
  // The order is the preference: the first face that has the character wins, and emoji serve as
  // the last resort even for a character asked to be text.
  for (Face face : {Face::kMain, Face::kCyrillic, Face::kSymbols, Face::kCjk, Face::kEmoji}) {
    if (fonts.typeface(face).Has(code)) return face;
  }
  // With no face left, the main one is used, and a glyph index of 0 from shaping then sets
  // missing_glyphs.
  return Face::kMain;
}

void ChooseFaces(Fonts& fonts, const std::u32string& codes, std::vector<Character>& characters) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A modifier takes the face before it, so that an accent isn't cut off from its letter by a
    // run boundary. In an emoji sequence the joiner inherits the emoji face as a modifier, and the
    // character after it follows suit. This needs faces to be chosen from left to right.
    const bool attached =
        i > 0 && (IsIn(kModifiers, codes[i]) ||
                  (codes[i - 1] == kJoiner && characters[i - 1].face == Face::kEmoji));
    // At the last character codes[i + 1] is the string's terminating null, which is allowed to be
    // read and matches no selector.
    characters[i].face = attached ? characters[i - 1].face : FaceFor(fonts, codes[i], codes[i + 1]);
  }
}

// Shapes characters of one face and direction.
void ShapeRun(Fonts& fonts, std::u32string_view codes, std::span<Character> run, ShapedText& text) {
  // Odd embedding levels run from right to left.
  const bool right_to_left = run.front().level % 2 == 1;
  for (ShapedGlyph glyph : fonts.typeface(run.front().face).Shape(codes, right_to_left)) {
    // `cluster` counts from the start of the run, so `codes` and `run` must cover the same
    // stretch.
    Character& character = run[glyph.cluster];
    // Only the first glyph of a cluster sets the start. The count added to it describes the rest,
    // which relies on a cluster's glyphs arriving together.
    if (!character.starts_cluster) character.first_glyph = static_cast<int>(text.glyphs.size());
    character.starts_cluster = true;
    // A newline starts a cluster but keeps no glyph, so it takes no width and can't count as
    // missing.
    if (character.code == U'\n') continue;
    // Offsets are made relative to the cluster's start: if the letter advances by 10 and its
    // accent has offset -4, the accent is stored at 6. The offset must therefore be set before the
    // advance grows.
    glyph.offset.x += character.advance;
    character.advance += glyph.advance;
    ++character.glyph_count;
    text.missing_glyphs |= glyph.index == 0;
    text.glyphs.push_back(glyph);
  }
}

}  // namespace

std::vector<Character> ReadCharacters(std::string_view text, bool markup) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Character> characters;
  // Open tags form a stack whose top colours the text. In
  // "<color=red>a<color=blue>b</color>c</color>", b is blue and c is red again.
  std::vector<Color> colors;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (const std::size_t tag = markup ? ReadTag(rest, colors) : 0) {
      rest.remove_prefix(tag);
      continue;
    }
    Character& character = characters.emplace_back();
    // Tabs and carriage returns become spaces, while a newline stays as it is.
    character.code = rest.front() == U'\t' || rest.front() == U'\r' ? U' ' : rest.front();
    if (!colors.empty()) character.color = colors.back();
    rest.remove_prefix(1);
  }
  return characters;
}

ShapedText ShapeText(Fonts& fonts, std::string_view text, bool markup) {
  ShapedText shaped;
  shaped.characters = ReadCharacters(text, markup);
  std::vector<Character>& characters = shaped.characters;
  std::u32string codes;
  // Built after the tags are gone, so they affect neither the choice of face nor the direction.
  for (const Character& character : characters) codes += character.code;

  ChooseFaces(fonts, codes, characters);
  const std::vector<int> levels = EmbeddingLevels(codes);
  for (std::size_t i = 0; i < codes.size(); ++i) characters[i].level = levels[i];

  for (std::size_t start = 0, end = 0; start < codes.size(); start = end) {
    const Character& first = characters[start];
    // A run ends where face or level changes; a change of colour doesn't end it, so letters can
    // still join across a tag. The first character always matches itself, so each run has at least
    // one character and the loop moves on.
    while (end < codes.size() && characters[end].face == first.face && levels[end] == first.level)
      ++end;
    ShapeRun(fonts, std::u32string_view(codes).substr(start, end - start),
             std::span(characters).subspan(start, end - start), shaped);
  }
  return shaped;
}

}  // namespace nook
