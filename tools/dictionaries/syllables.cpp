/*
 * Decides whether a word fits a given number of syllables. Known pronunciations come first, and a
 * match with one of them is enough, so such a word can fit several counts. Without them the
 * spelling gives a single estimate: runs of vowel letters are counted, then corrected for vowels
 * said apart and for silent endings.
 */
#include "dictionaries/syllables.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace nook::dictionaries {
namespace {

bool IsIn(char letter, std::string_view letters) {
  return letters.find(letter) != std::string_view::npos;
}

bool EndsInOneOf(std::string_view word, std::initializer_list<std::string_view> endings) {
  return std::ranges::any_of(endings, [&](auto ending) { return word.ends_with(ending); });
}

// The name of every vowel sound begins with a vowel letter.
int SpokenSyllables(std::string_view sounds) {
  int count = 0;
  for (std::size_t at = 0; at < sounds.size(); ++at) {
    count += (at == 0 || sounds[at - 1] == ' ') && IsIn(sounds[at], "AEIOU");
  }
  return count;
}

// "make", "makes" and "baked" end in a silent E; "table", "boxes" and "waited" do not.
bool HasSilentE(std::string_view word) {
  // These must go before the cut below: "boxes" stops here, while "makes" goes on as "make".
  if (EndsInOneOf(word, {"ted", "ded", "ses", "xes", "zes", "ces", "ges", "ches", "shes"})) {
    return false;
  }
  if (EndsInOneOf(word, {"es", "ed"})) {
    word.remove_suffix(1);
  }
  if (word.size() < 3 || !word.ends_with('e') || IsIn(word[word.size() - 2], "aeiouy")) {
    return false;
  }
  // An E after L or R is silent only behind a vowel or one of "lrw": "whole" passes, "table" does
  // not. The length check above keeps the third letter from the end in range.
  return !IsIn(word[word.size() - 2], "lr") || IsIn(word[word.size() - 3], "aeiouylrw");
}

int SpeltSyllables(std::string_view word) {
  int count = 0;
  bool in_vowels = false;
  for (std::size_t at = 0; at < word.size(); ++at) {
    const bool vowel = IsIn(word[at], "aeiouy");
    const std::string_view rest = word.substr(at);
    // Two vowels that are said apart: "piano", "radio", "happier", "seeing"; but "nation".
    const bool apart =
        rest == "ing" ||
        (at >= 2 && word[at - 1] == 'i' &&
         ((IsIn(word[at], "aou") && !IsIn(word[at - 2], "cgst")) || rest == "er" || rest == "est"));
    // A run counts once, at its first vowel, unless a later one stands apart: "seeing" gets one
    // for "ee" and one for "ing".
    count += vowel && (!in_vowels || apart);
    in_vowels = vowel;
  }
  count += EndsInOneOf(word, {"ism", "isms"});
  count -= HasSilentE(word) || EndsInOneOf(word, {"ely", "eness", "eless", "eful"});
  // "the" has one vowel run and loses it as a silent E, so the floor brings it back to 1.
  return std::max(count, 1);
}

}  // namespace

bool HasSyllables(const std::string& word, int count, const Pronunciations& pronunciations) {
  const auto known = pronunciations.Of(word);
  if (known.empty()) {
    return SpeltSyllables(word) == count;
  }
  return std::ranges::any_of(known, [&](auto& sounds) { return SpokenSyllables(sounds) == count; });
}

}  // namespace nook::dictionaries
