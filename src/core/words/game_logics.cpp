/*
 * Tests words against the rules of the word games and cuts pieces out of them. The rules about
 * places rest on Cut(), which gives nothing when a piece does not fit; the Match methods turn that
 * into false and the Get methods into an empty string. The rules about sets of letters mostly rest
 * on CountAmong(). No state is kept between calls, but CheckOnlyGivenVowel() changes the words it
 * is given.
 */
#include "core/words/game_logics.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook {
namespace {

using Text = GameLogics::Text;
using Letters = std::optional<Text>;

constexpr Text kVowels = "AEIOU";
constexpr Text kConsonants = "BCDFGHJKLMNPQRSTVWXYZ";
constexpr int kThirdPlace = 2;

// Decoded first, so that an accented letter counts once: "CAFÉ" is five bytes long but has length
// 4.
int Length(Text word) { return Count(DecodeUtf8(word)); }

// How many characters of `text` are among `letters`.
int CountAmong(Text text, Text letters) {
  // Places are counted, not different letters: "LETTER" has 4 among "ET".
  return static_cast<int>(std::ranges::count_if(text, [&](char c) { return Has(letters, c); }));
}

// Nothing when the word is too short.
Letters Cut(Text word, int start, int count) {
  // An empty piece is a real result, unlike nothing, and can equal another empty piece.
  if (count <= 0) return Text();
  if (start < 0 || start + count > Count(word)) return std::nullopt;
  return word.substr(start, count);
}

Letters First(Text word, int count) { return Cut(word, 0, count); }
// "HOUSE" and "WORD" both start at 2, so two letters give "US" and "RD".
Letters Middle(Text word, int count) { return Cut(word, Count(word) / 2, count); }
// A count beyond the word's length makes the start negative, which Cut() answers with nothing.
Letters Last(Text word, int count) { return Cut(word, Count(word) - count, count); }
// With `end` 5, "PLANET" gives "ANE", the positions 2 to 4.
Letters FromThird(Text word, int end) { return Cut(word, kThirdPlace, end - kThirdPlace); }

// Two optionals without a value compare equal, so without the first test two words that are too
// short would match.
bool Same(Letters a, Letters b) { return a && a == b; }
bool SameInAnyCase(Letters a, Text b) { return a && ToUpper(*a) == ToUpper(b); }

std::string Without(Text text, std::initializer_list<Text> marks) {
  std::string rest(text);
  for (const Text mark : marks) rest = ReplaceAll(rest, mark, "");
  return rest;
}

}  // namespace

bool GameLogics::CheckVowel(Text word) { return CountAmong(ToUpper(word), kVowels) > 0; }

bool GameLogics::CheckVowel(Text word, int vowel_count) {
  return CountAmong(ToUpper(word), kVowels) == vowel_count;
}

bool GameLogics::CheckConsonent(Text word) { return CountAmong(ToUpper(word), kConsonants) > 0; }

bool GameLogics::CheckFirstLetterisVowel(const Words& words) {
  const auto passes = [](Text word) { return word.empty() || CheckVowel(word.substr(0, 1)); };
  // Empty words pass the test above, so the joined text has to show that there is a word at all.
  return !Join(words, "").empty() && std::ranges::all_of(words, passes);
}

bool GameLogics::CheckVowelExceptOneVowel(Text word, Text vowel) {
  // For "A" the forbidden set is "EIOU", so "BANANA" passes and "BREAD" fails on its E. Anything
  // but a single character leaves all five vowels forbidden.
  const std::string excluded = vowel.size() == 1 ? Without(kVowels, {vowel}) : std::string(kVowels);
  return CountAmong(ToUpper(word), excluded) == 0;
}

bool GameLogics::CheckOnlyGivenVowel(Words& words, Text vowel) {
  const std::string capital = ToUpper(vowel);
  for (std::string& word : words) {
    word = ToUpper(word);
    // The first word that fails ends the loop, so the words after it keep their case.
    if (!Contains(word, capital) || !CheckVowelExceptOneVowel(word, capital)) return false;
  }
  return !words.empty();
}

bool GameLogics::CheckWordLength(const Words& words, WordLengthType length) {
  const auto passes = [&](Text word) { return Length(word) == static_cast<int>(length); };
  return !words.empty() && std::ranges::all_of(words, passes);
}

bool GameLogics::CheckWordLength(Text word, int length) { return Length(word) == length; }

bool GameLogics::CheckWordLength(Text word, Text other) { return Length(word) == Length(other); }

bool GameLogics::CheckWordLengthisGreater(Text word, int length) { return Length(word) > length; }

std::string GameLogics::GetFirstLetter(Text word, int count) {
  return std::string(First(word, count).value_or(""));
}

std::string GameLogics::GetThirdLetter(Text word, int end) {
  return std::string(FromThird(word, end).value_or(""));
}

std::string GameLogics::GetLastLetter(Text word, int count) {
  return std::string(Last(word, count).value_or(""));
}

std::string GameLogics::GetSecondThirdLetter(Text word) {
  // "PLANET" gives "LANE"; a word of two letters or fewer gives an empty string.
  return std::string(Cut(word, 1, Count(word) - 2).value_or(""));
}

bool GameLogics::MatchFromStartLetter(Text word, Text letters, int count) {
  // The piece is compared whole, so `letters` must be exactly `count` long: "PLA" with a count of
  // 2 fails for "PLANET".
  return SameInAnyCase(First(word, count), letters);
}

bool GameLogics::MatchFromThirdLetter(Text word, Text letters, int end) {
  return SameInAnyCase(FromThird(word, end), letters);
}

bool GameLogics::MatchFromMiddleLetter(Text word, Text letters, int count) {
  return SameInAnyCase(Middle(word, count), letters);
}

bool GameLogics::MatchFromLastLetter(Text word, Text letters, int count) {
  return SameInAnyCase(Last(word, count), letters);
}

bool GameLogics::MatchSecondThirdLetter(Text previous, Text current, int count) {
  // "PLANET" and "LAMP" link with a count of 2 through "LA". Without the test for a positive
  // count, two empty pieces would match.
  return count > 0 && Same(Cut(previous, 1, count), First(current, count));
}

bool GameLogics::MatchFristWithLastLetter(Text previous, Text current, int count) {
  // "PLANET" and "ETHER" link with a count of 2.
  return count > 0 && Same(Last(previous, count), First(current, count));
}

bool GameLogics::MatchMiddleWordsFromFirstWord(Text previous, Text current, int count) {
  return Same(Middle(previous, count), First(current, count));
}

bool GameLogics::MatchFirstLetterWithLastLetter(Text previous, Text current, int count) {
  return Same(First(previous, count), Last(current, count));
}

bool GameLogics::MatchFirstLettertoFirstLetter(Text previous, Text current) {
  // back() needs a word that is not empty, which the comparison before it ensures. After "TRAIN",
  // "TABLE" passes but "TOKEN" fails, as it has an N.
  return Same(First(previous, 1), First(current, 1)) && !Has(current, previous.back());
}

bool GameLogics::MatchFirstLetterToMiddleLetter(Text previous, Text current, int count) {
  return Same(First(previous, count), Middle(current, count));
}

bool GameLogics::MatchSomeLetterswithCurrentWord(Text previous, Text current, int count) {
  return CountAmong(previous, current) == count;
}

bool GameLogics::MatchSomeLetterswithCurrentWord(Text letters, Text word, int count, InOrder) {
  int found = 0;
  int last_place = -1;
  for (const char letter : letters) {
    const int place = IndexOf(word, letter);
    if (place < 0) continue;
    // For "PLANET", the letters "PLT" have the places 0, 1 and 5 and pass with a count of 3, while
    // "LP" fails. A repeated letter finds the same place again and fails too.
    if (place <= last_place) return false;
    last_place = place;
    ++found;
  }
  return found == count && count >= 2;
}

bool GameLogics::CheckWordsFromMiddle(const Words& words, Text letter) {
  // The words are joined before the ends are cut off: "CAT" and "DOG" leave "ATDO", so the T
  // counts although it ends a word.
  return !letter.empty() && Has(GetSecondThirdLetter(Join(words, "")), letter.front());
}

bool GameLogics::CheckCurrentwordExistinWord(Text letters, Text word, bool one_by_one,
                                             bool skip_first) {
  // One place in the word can serve a repeated letter, so "LL" passes for "LAMP".
  if (one_by_one) return !letters.empty() && CountAmong(letters, word) == Count(letters);
  return word.find(letters, skip_first ? 1 : 0) != Text::npos;
}

bool GameLogics::CheckCurrentLetterExistanceCount(Text word, Text letter, int count) {
  // A `letter` that is not exactly one char counts as 0 and so passes only when `count` is 0.
  return (letter.size() == 1 ? CountAmong(word, letter) : 0) == count;
}

std::string GameLogics::RemoveSpecialCharacters(Text text) {
  // The curly apostrophe takes several bytes in UTF-8, which is why the marks are texts and not
  // chars.
  return Without(text, {"\n", "!", ",", "-", ".", ":", ";", "’"});
}

GameLogics::Words GameLogics::ConvertSentenceIntoWords(Text sentence) {
  // "Don’t stop." becomes "Dont" and "stop".
  return Split(Without(sentence, {",", ".", "?", "‘", "’"}), ' ');
}

}  // namespace nook
