#pragma once

/// The menu names that the shell has rules for. A name is a stored key and never changes; the
/// title shown is its translation.
namespace nook::game_names {

inline constexpr char kTrivia[] = "TRIVIA";
inline constexpr char kHalfWords[] = "HALF WORDS";
inline constexpr char kHiddenAlphabets[] = "HIDDEN ALPHABETS";
inline constexpr char kLoveHate[] = "LOVE - HATE";
inline constexpr char kMathPuzzles[] = "MATH PUZZLES";
inline constexpr char kAttention[] = "ATTENTION";
inline constexpr char kAnalogies[] = "ANALOGIES";

}  // namespace nook::game_names
