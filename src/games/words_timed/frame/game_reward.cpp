/*
 * Turns the seconds a won level took into stars, bonus hints and praise; both limits are
 * inclusive, so 60 still earns three stars and 120 two.
 */
#include "games/words_timed/frame/game_reward.h"

namespace nook::words_timed {
namespace {

constexpr float kThreeStarTime = 60;
constexpr float kTwoStarTime = 120;
constexpr int kThreeStarBonus = 5;
constexpr int kTwoStarBonus = 2;

}  // namespace

GameReward ScoreResultContainer::GetGameResult(float time_taken) {
  if (time_taken <= kThreeStarTime) return {3, kThreeStarBonus, "Great Job"};
  if (time_taken <= kTwoStarTime) return {2, kTwoStarBonus, "Good Job"};
  return {1, 0, "Nice Try"};
}

}  // namespace nook::words_timed
