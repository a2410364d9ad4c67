#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nook {

/// A required number of letters; the value is the number.
enum class WordLengthType { None, One, Two, Three, Four, Five, Six, Seven, Eight, Nine };

/// Where in a word some letters must stand.
enum class CheckWordType {
  NONE,
  FROM_START,
  FROM_MIDLLE,
  FROM_END,
  FROM_STARTANDEND,
  MATCHLASTLETTERS,
  FIRSTANDTHIRDLETTERS
};

/// The rule book of the word games. Y is a consonant, and the middle of a word is at its length
/// divided by two. A word too short for a rule fails it, and gives an empty extract.
struct GameLogics {
  using Text = std::string_view;
  using Words = std::vector<std::string>;

  // Vowels and consonants, in either case.
  static bool CheckVowel(Text word);
  static bool CheckVowel(Text word, int vowel_count);
  static bool CheckConsonent(Text word);
  /// Empty words are skipped, but there must be one that is not.
  static bool CheckFirstLetterisVowel(const Words& words);
  /// The word has no vowel but `vowel`, a capital; it need not have that one.
  static bool CheckVowelExceptOneVowel(Text word, Text vowel);
  /// Every word has `vowel` and no other. The words looked at are left in capitals.
  static bool CheckOnlyGivenVowel(Words& words, Text vowel);

  // Lengths, in characters.
  static bool CheckWordLength(const Words& words, WordLengthType length);
  static bool CheckWordLength(Text word, int length);
  static bool CheckWordLength(Text word, Text other);
  static bool CheckWordLengthisGreater(Text word, int length);

  // Extracts.
  static std::string GetFirstLetter(Text word, int count);
  /// From the third letter up to, but without, position `end`.
  static std::string GetThirdLetter(Text word, int end);
  static std::string GetLastLetter(Text word, int count);
  /// The word without its first and last letters.
  static std::string GetSecondThirdLetter(Text word);

  // Letters at a place, in either case.
  static bool MatchFromStartLetter(Text word, Text letters, int count);
  static bool MatchFromThirdLetter(Text word, Text letters, int end);
  static bool MatchFromMiddleLetter(Text word, Text letters, int count);
  static bool MatchFromLastLetter(Text word, Text letters, int count);

  // Links of a chain. From here on, case counts.
  /// `current` begins with the `count` letters that follow the first of `previous`.
  static bool MatchSecondThirdLetter(Text previous, Text current, int count);
  /// `current` begins with the end of `previous`.
  static bool MatchFristWithLastLetter(Text previous, Text current, int count);
  /// `current` begins with the middle of `previous`.
  static bool MatchMiddleWordsFromFirstWord(Text previous, Text current, int count);
  /// `current` ends with the beginning of `previous`.
  static bool MatchFirstLetterWithLastLetter(Text previous, Text current, int count);
  /// Both begin alike, and `current` lacks the last letter of `previous`.
  static bool MatchFirstLettertoFirstLetter(Text previous, Text current);
  /// The middle of `current` is the beginning of `previous`.
  static bool MatchFirstLetterToMiddleLetter(Text previous, Text current, int count);
  /// Exactly `count` places of `previous` hold a letter that `current` has.
  static bool MatchSomeLetterswithCurrentWord(Text previous, Text current, int count);

  // Sets of letters.
  struct InOrder {};
  /// `count` (two or more) of `letters` are in the word, and first appear there in their order.
  static bool MatchSomeLetterswithCurrentWord(Text letters, Text word, int count, InOrder);
  /// The first character of `letter` stands inside the joined words, not at either end.
  static bool CheckWordsFromMiddle(const Words& words, Text letter);
  /// The word has each of `letters`, or else has them as one run, which with `skip_first` may not
  /// use its first letter.
  static bool CheckCurrentwordExistinWord(Text letters, Text word, bool one_by_one,
                                          bool skip_first);
  static bool CheckCurrentLetterExistanceCount(Text word, Text letter, int count);

  // Texts.
  /// Without line feeds, the marks ! , - . : ; and the curly apostrophe.
  static std::string RemoveSpecialCharacters(Text text);
  /// Split at every blank, without the marks , . ? and curly single quotes.
  static Words ConvertSentenceIntoWords(Text sentence);
};

}  // namespace nook
