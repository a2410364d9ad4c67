/*
 * Changes, splits and joins text byte by byte, reads numbers from it, and converts between UTF-8
 * and code points. The functions keep no state and return copies, so a result outlives the text it
 * came from. Trim() and SplitWords() share one set of white space, and both number readers trim
 * first through Parse(). Bad input is no error here: numbers come back empty, and broken UTF-8
 * decodes to a replacement character.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace nook {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr char32_t kReplacement = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    // The bytes of multi-byte UTF-8 characters fall outside both letter ranges, so they pass
    // through whole.
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return result;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  std::string digits = Trim(text);
  // std::from_chars() takes no leading plus, so one is dropped. "+-5" keeps its plus and is
  // refused, instead of being read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // `stop` short of the end refuses "12px", and "1.5" as an int. The last test refuses "inf" and
  // "nan", which std::from_chars() accepts for floats.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Takes one character off the front of `text`.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0xE2 is 11100010, so three bytes. A
  // single one bit marks a continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in `text` and is read afresh, so E2 82 41 gives one
    // replacement character and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return surrogate || code > 0x10FFFF ? kReplacement : code;
}

}  // namespace

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string Capitalised(std::string_view text) {
  return text.empty() ? "" : ToUpper(text.substr(0, 1)).append(text.substr(1));
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever without moving on, so it leaves the text as it is.
  // Inserted text is not searched again: "aa" to "a" turns "aaaa" into "aa".
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // The rest is added even when empty, so "a," gives two pieces and an empty text gives one.
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
    // "\r\n" counts as one line end. After a last line without an end nothing is left, and nothing
    // is removed.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
  }
  return lines;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t at = 0; (at = text.find_first_not_of(kWhiteSpace, at)) != std::string_view::npos;) {
    // At the last word `end` is npos: substr() then clips to the rest of the text, and the next
    // search from npos finds nothing.
    const size_t end = text.find_first_of(kWhiteSpace, at);
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    if (code < 0x80) {
      bytes += static_cast<char>(code);
      continue;
    }
    const int following = code < 0x800 ? 1 : (code < 0x10000 ? 2 : 3);
    // The shift leaves the length mark in the low byte, and the cast drops what is above it: 0xC0,
    // 0xE0 or 0xF0 for one, two or three following bytes.
    bytes += static_cast<char>((0xFF80 >> following) | (code >> (6 * following)));
    for (int i = following - 1; i >= 0; --i) {
      bytes += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
  }
  return bytes;
}

}  // namespace nook
