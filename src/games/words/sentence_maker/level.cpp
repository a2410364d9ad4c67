/*
 * Reads and writes levels of letter patterns, and tests a word against one pattern, letter by
 * letter.
 */
#include "games/words/sentence_maker/level.h"

#include <algorithm>

#include "core/words/game_logics.h"

namespace nook::words {
namespace {

constexpr int kMostPatterns = 6;
constexpr int kLongestPattern = 8;

}  // namespace

SentenceMakerData SentenceMakerData::FromJson(const Json& json) {
  return {LevelTexts::FromJson(json),
          ReadWords(json, "patternDatas", kMostPatterns, kLongestPattern)};
}

Json SentenceMakerData::ToJson() const {
  return WriteLevel(*this, {{"patternDatas", patternDatas}});
}

bool FollowsPattern(std::string_view word, std::string_view pattern) {
  // LAMP follows CVCC, while LAM fails because the lengths must agree. Without the test for an
  // empty pattern, an empty word would match it.
  return !pattern.empty() && std::ranges::equal(word, pattern, [](char letter, char kind) {
    const std::string text(1, letter);
    return kind == 'V' ? GameLogics::CheckVowel(text) : GameLogics::CheckConsonent(text);
  });
}

}  // namespace nook::words
