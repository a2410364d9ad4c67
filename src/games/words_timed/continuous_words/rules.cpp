/*
 * Compares the player's sentence with the level's answer.
 */
#include "games/words_timed/continuous_words/rules.h"

#include "core/words/game_logics.h"

namespace nook::words_timed {

bool ReadsAsAnswer(const ContinuousWordsData& level, std::string_view text) {
  // Both sides are cleaned alike, so a character that the cleaning removes cannot make them
  // differ.
  return !text.empty() && GameLogics::RemoveSpecialCharacters(text) ==
                              GameLogics::RemoveSpecialCharacters(level.answerOption);
}

}  // namespace nook::words_timed
