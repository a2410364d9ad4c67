/*
 * Walks once through the letters of a text and builds a code for its sound. Encode() normalizes
 * the text and takes the opening sound, then asks NextSound() for one sound after another. A sound
 * holds its piece of code and the number of letters it uses up, by which the position moves on.
 * The rules look at neighbouring letters through Peek(), and Rhymes() compares the ends of two
 * finished codes.
 */
#include "core/words/metaphone.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook {
namespace {

// The length is tested between sounds, so a last X can carry a code one character further.
constexpr int kMaxEncodedLength = 6;
constexpr std::u32string_view kVowels = U"AEIOU";
constexpr std::u32string_view kSoftening = U"EIY";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Beyond A to Z: the alphabets from accented Latin on, and the scripts of East Asia.
bool IsLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'À' && c < U'\u2000' && c != U'×' && c != U'÷') ||
         (c >= U'\u3041' && c <= U'\uD7A3');
}

}  // namespace

std::string Metaphone::Encode(std::string_view text) {
  Metaphone encoder(Normalize(text));
  std::string code;
  const auto take = [&](Sound sound) {
    code += sound.code;
    encoder.MoveAhead(sound.letters);
  };
  // Must come before the loop, as it may use up a silent first letter. "KNIGHT" loses its K here,
  // and the loop then makes "NT" of the rest.
  take(encoder.OpeningSound());
  while (!encoder.EndOfText() && Count(code) < kMaxEncodedLength) {
    take(encoder.NextSound(code.empty()));
  }
  return code;
}

std::u32string Metaphone::Normalize(std::string_view text) {
  std::u32string letters = DecodeUtf8(ToUpper(text));
  std::erase_if(letters, [](char32_t c) { return !IsLetter(c); });
  return letters;
}

bool Metaphone::Rhymes(std::string_view word, std::string_view other) {
  const std::string code = Encode(word);
  // back() needs a code that is not empty. "CAT" and "BOOT" give "KT" and "BT", so they count as a
  // rhyme.
  return !code.empty() && Encode(other).ends_with(code.back());
}

char32_t Metaphone::Peek(int ahead) const {
  // The null character is in none of the letter sets, so the rules can look past either end
  // without checking.
  return IsIndex(text_, pos_ + ahead) ? text_[pos_ + ahead] : kNullChar;
}

bool Metaphone::IsOneOf(int ahead, std::u32string_view letters) const {
  return Has(letters, Peek(ahead));
}

bool Metaphone::Follows(std::u32string_view letters) const {
  // At the end of the text, substr() could be asked to start beyond it, and would throw.
  return !EndOfText() && std::u32string_view(text_).substr(pos_ + 1).starts_with(letters);
}

void Metaphone::MoveAhead(int count) { pos_ = std::min(pos_ + count, Count(text_)); }

Metaphone::Sound Metaphone::OpeningSound() const {
  for (const std::u32string_view silent_first : {U"AE", U"GN", U"KN", U"PN", U"WR"}) {
    if (text_.starts_with(silent_first)) return {""};
  }
  if (text_.starts_with(U"WH")) return {"W", 2};
  if (text_.starts_with(U'X')) return {"S"};
  // No letters are used up, so NextSound() still gets the first one.
  return {"", 0};
}

Metaphone::Sound Metaphone::NextSound(bool code_is_empty) const {
  const char32_t letter = Peek();
  // This must precede the alphabet lookup, which works only for A to Z. A doubled letter sounds
  // once, but both Cs are heard in "ACCENT": K, then S.
  if (letter > U'Z' || (letter == Peek(-1) && letter != U'C')) return {""};
  const std::string_view itself = kAlphabet.substr(letter - U'A', 1);
  // A vowel is kept only as the start of the code.
  if (IsOneOf(0, kVowels)) return {code_is_empty ? itself : ""};
  switch (letter) {
    case U'B':
      // Silent at the end after M, as in "THUMB".
      return {Peek(-1) == U'M' && Peek(1) == kNullChar ? "" : "B"};
    case U'C':
      return SoundOfC();
    case U'D':
      return {Follows(U"G") && IsOneOf(2, kSoftening) ? "J" : "T"};
    case U'G':
      return SoundOfG();
    case U'H':
      return {IsOneOf(-1, kVowels) && !IsOneOf(1, kVowels) ? "" : "H"};
    case U'K':
      return {Peek(-1) == U'C' ? "" : "K"};
    case U'P':
      return Follows(U"H") ? Sound{"F", 2} : Sound{"P"};
    case U'Q':
      return {"K"};
    case U'S':
      return SoundOfS();
    case U'T':
      return SoundOfT();
    case U'V':
      return {"F"};
    case U'W':
    case U'Y':
      return {IsOneOf(1, kVowels) ? itself : ""};
    case U'X':
      return {"KS"};
    case U'Z':
      return {"S"};
    default:
      return {itself};
  }
}

Metaphone::Sound Metaphone::SoundOfC() const {
  const bool after_s = Peek(-1) == U'S';
  if (IsOneOf(1, kSoftening)) {
    // The S before it has already given the sound, as in "SCENE".
    if (after_s) return {""};
    return {Follows(U"IA") ? "X" : "S"};
  }
  if (!Follows(U"H")) return {"K"};
  // "SCHOOL" and "CHROME" get a K, "CHAIR" an X.
  const bool hard = after_s || (pos_ == 0 && !IsOneOf(2, kVowels));
  return {hard ? "K" : "X", 2};
}

Metaphone::Sound Metaphone::SoundOfG() const {
  if (Follows(U"H")) return {IsOneOf(2, kVowels) ? "K" : "", 2};
  // Silent in "SIGN" and "SIGNED"; the next rule would give these a K.
  if ((Follows(U"N") && Peek(2) == kNullChar) || Follows(U"NED")) return {""};
  if (!IsOneOf(1, kSoftening)) return {"K"};
  // In "EDGE" the D has already given the J.
  if (Peek(-1) == U'D') return {""};
  return {Peek(2) == U'G' ? "K" : "J"};
}

Metaphone::Sound Metaphone::SoundOfS() const {
  if (Follows(U"H")) return {"X", 2};
  return {Follows(U"IA") || Follows(U"IO") ? "X" : "S"};
}

Metaphone::Sound Metaphone::SoundOfT() const {
  if (Follows(U"IA") || Follows(U"IO")) return {"X"};
  if (Follows(U"H")) return {"0", 2};
  // In "MATCH" the T is silent and CH gives the X, which makes "MX".
  return {Follows(U"CH") ? "" : "T"};
}

}  // namespace nook
