/*
 * Turns the counts of a finished run into a RunResult and works out what it pays. CheckGameName()
 * chooses between the rules for trivia, for math types and for the other games; trivia alone
 * ignores the HUD's counts and reads its own from the store. The stars follow from the percentage,
 * and in turn index the tables of hints and lives. The reset functions at the end touch only
 * trivia's stored position.
 */
#include "core/game_over/run_result.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/catalogue/game_names.h"
#include "core/catalogue/game_rules.h"
#include "core/economy/wallet.h"
#include "core/helpers/numbers.h"
#include "core/settings/static_datas.h"
#include "engine/base/lists.h"

namespace nook {
namespace {

// Each threshold reached is worth one star: 6 right of 10 is 60 percent, so two stars, 10 hints
// and no life.
constexpr std::array kStarPercentages{30, 60, 100};
/// By the number of stars.
constexpr std::array kHintRewards{0, 0, 10, 20};
constexpr std::array kLifeRewards{0, 0, 0, 1};

/// By level; the fifth math type has no sub-levels.
constexpr std::array kMathSubLevelKeys{"MathPuzzleCalculation", "MathsPuzzleEliminateNumber",
                                       "MathPuzzleOperator", "MathsSequence"};
constexpr int kMathQuestions = 5;
constexpr int kLastMathSubLevel = 8;

std::string BlockKey(int level) { return "Trivia" + std::to_string(level); }

RunResult ConcludeTrivia(int level) {
  const int next_question = StaticDatas::GetLastQuestionOfTrivia(level);
  // The stored count is a multiple of ten when a block has just ended: 20 ends the second block,
  // while 23 lies within the third.
  const bool block_done = next_question % kTriviaBlock == 0;
  const bool level_done = block_done && next_question == StaticDatas::triviaTotalQuestions();
  return {.total = kTriviaBlock,
          .correct = TriviaBlockCorrects(level),
          .canShowReward = block_done,
          .offersContinue = !level_done};
}

/// The result of a math type whose sub-level is stored under `key`; a faultless run moves that on.
RunResult SetMathPuzzleData(const char* key, int correct) {
  const bool faultless = correct == kMathQuestions;
  if (faultless) {
    // The game plays a stored sub-level below 0 as the first.
    const int played = std::max(0, StaticDatas::GetCurrentLevel(key));
    // Sub-levels run from 0 to 8 and then start over: 7 becomes 8, and 8 becomes 0.
    StaticDatas::SetCurrentLevel(key, played < kLastMathSubLevel ? played + 1 : 0);
  }
  return {.total = kMathQuestions,
          .correct = correct,
          .canShowReward = faultless,
          .offersContinue = faultless};
}

}  // namespace

int TriviaBlockCorrects(int level) {
  // The upper and lower bounds keep a damaged stored count from giving more than ten right answers
  // or fewer than none.
  return std::clamp(StaticDatas::GetTotalCorrectSubLevel(BlockKey(level)), 0, kTriviaBlock);
}

void SetTriviaBlockCorrects(int level, int count) {
  StaticDatas::SetTotalCorrectSubLevel(BlockKey(level), std::min(count, kTriviaBlock));
}

RunResult RunResult::CheckGameName(std::string_view game_name, int level, int total, int correct) {
  // The outer max comes last, so that even a negative total leaves 0 right answers.
  correct = std::max(0, std::min(correct, total));
  if (game_name == game_names::kTrivia) return ConcludeTrivia(level);
  if (game_name == game_names::kMathPuzzles) {
    if (IsIndex(kMathSubLevelKeys, level))
      return SetMathPuzzleData(kMathSubLevelKeys[level], correct);
    // A math type without sub-levels moves nothing on in the store, but still needs a faultless
    // run for its reward.
    return {.total = total, .correct = correct, .canShowReward = correct == total};
  }
  // The reward flag keeps its default of true here, so a partly right run can earn stars as well.
  return {.total = total,
          .correct = correct,
          .offersNext = correct == total && GameRules::Of(game_name).OffersNext(level)};
}

int RunResult::percentage() const { return Percentage(correct, total); }

int RunResult::stars() const {
  // Without a reward the index is 0, for which both tables hold 0.
  if (!canShowReward) return 0;
  const auto reached = [this](int needed) { return percentage() >= needed; };
  return static_cast<int>(std::ranges::count_if(kStarPercentages, reached));
}

int RunResult::hints() const { return kHintRewards[stars()]; }

int RunResult::lives() const { return kLifeRewards[stars()]; }

void RunResult::PayReward() const {
  Wallet::AddLives(lives());
  Wallet::AddHints(hints());
}

void ResetSubLevel(std::string_view game_name, int level) {
  if (game_name != game_names::kTrivia) return;
  // Stepping back by one keeps a finished block from counting as the next: 20 gives 19 and then
  // 10, the start of the block just played. A stored 0 stays 0.
  const int last_asked = std::max(1, StaticDatas::GetLastQuestionOfTrivia(level)) - 1;
  StaticDatas::SetLastQuestionOfTrivia(level, last_asked / kTriviaBlock * kTriviaBlock);
}

void ResetLevel(std::string_view game_name, int level) {
  if (game_name != game_names::kTrivia) return;
  // A level left halfway keeps its position; only one whose questions are used up is reset.
  if (StaticDatas::GetLastQuestionOfTrivia(level) >= StaticDatas::triviaTotalQuestions()) {
    GameRules::Of(game_name).ResetProgress(level);
  }
}

}  // namespace nook
