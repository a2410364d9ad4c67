#pragma once

#include <string>
#include <string_view>

namespace nook {

/// Turns a word into a short code for its sound: capitals, with the digit 0 for TH.
class Metaphone {
 public:
  /// Empty when no letter of `text` is sounded.
  static std::string Encode(std::string_view text);
  /// The letters of `text`, with A to Z in capitals.
  static std::u32string Normalize(std::string_view text);
  /// The games' rough idea of a rhyme: both codes end in the same character.
  static bool Rhymes(std::string_view word, std::string_view other);

 private:
  /// What some letters sound like, and how many they are.
  struct Sound {
    std::string_view code;
    int letters = 1;
  };

  /// Stands for every position outside the text.
  static constexpr char32_t kNullChar = 0;

  explicit Metaphone(std::u32string text) : text_(std::move(text)) {}

  char32_t Peek(int ahead = 0) const;
  bool IsOneOf(int ahead, std::u32string_view letters) const;
  /// Whether the text goes on with `letters` after the current one.
  bool Follows(std::u32string_view letters) const;
  void MoveAhead(int count);
  bool EndOfText() const { return Peek() == kNullChar; }

  Sound OpeningSound() const;
  Sound NextSound(bool code_is_empty) const;
  Sound SoundOfC() const;
  Sound SoundOfG() const;
  Sound SoundOfS() const;
  Sound SoundOfT() const;

  std::u32string text_;
  int pos_ = 0;
};

}  // namespace nook
