/*
 * Finds a game's special rules by its menu name in one constant table. A row fills the fields of
 * GameRules in their declared order, so a row that stops early keeps null setters and has no
 * reset.
 */
#include "core/catalogue/game_rules.h"

#include "core/catalogue/game_names.h"
#include "core/settings/static_datas.h"

namespace nook {
namespace {

// OffersNext() needs a level from 0 up to this limit, so -1 leaves none.
constexpr int kNever = -1;

constexpr GameRules kRules[] = {
    {game_names::kTrivia, kNever, StaticDatas::SetLastQuestionOfTrivia,
     StaticDatas::SetTotalCorrectQuestionOfTrivia},
    {game_names::kMathPuzzles, kNever, StaticDatas::SetLastQuestionOfMathPuzzle,
     StaticDatas::SetTotalQuestionOfMathPuzzle},
    {game_names::kHalfWords, 98, StaticDatas::SetLastQuestionOfHalfWord,
     StaticDatas::SetTotalCorrectQuestionOfHalfWord},
    {game_names::kHiddenAlphabets, 98, StaticDatas::SetLastQuestionOfHiddenAlphabat,
     StaticDatas::SetTotalCorrectQuestionOfHiddenAlphabat},
    {game_names::kLoveHate, 10},
    {game_names::kAttention, 18},
    {game_names::kAnalogies, 38},
};

}  // namespace

GameRules GameRules::Of(std::string_view game_name) {
  for (const GameRules& rules : kRules) {
    if (rules.name == game_name) return rules;
  }
  return {};
}

void GameRules::ResetProgress(int level) const {
  // Only the first setter is tested, so a row must give both or neither.
  if (!CanReset()) return;
  set_last_question(level, 0);
  set_total_correct(level, 0);
}

}  // namespace nook
