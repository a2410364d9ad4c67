#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/motion/ease.h"

namespace nook {

class Node;

/// The player's counters and settings by name, over the current engine's store, and a few small
/// recipes that many games share.
struct StaticDatas {
  // --- Counters. Setting one tells the Wallet's listeners; hints are saved at once. ---

  static int HintsInfo();
  static void SetHintsInfo(int hints);
  static int LivesInfo();
  static void SetLivesInfo(int lives);
  static int SpinsInfo();
  static void SetSpinsInfo(int spins);

  // --- Settings. These only store; Volumes also applies. ---

  static float GetSoundVolume();
  static void SetSoundVolume(float volume);
  static float GetMusicVolume();
  static void SetMusicVolume(float volume);
  static int GameMusic();
  /// A track past the last one is stored as the first.
  static void SetGameMusic(int track);
  static int ThemeInfo();
  static void SetThemeInfo(int theme_index);
  static void UnLockTheme(int theme_index);
  static int CheckThemeStatus(int theme_index);

  // --- Ranks of the arcade games. ---

  static int PlayerRank();
  static void SetPlayerRank(int rank);
  static float PlayerRankProgress();
  static void SetPlayerRankProgress(float progress);
  static float PlayerRankProgressForWaterSoft();
  static void SetPlayerRankProgressForWaterSoft(float progress);

  // --- The rate prompt, and other marks. ---

  static int rateBoxCountInfo();
  static void SetRateBoxCountInfo(int count);
  static int rateBoxNeverShow();
  static void SetRateBoxNeverShow(int never);
  static int rateBoxFirstShow();
  static void SetRateBoxFirstShow(int count);
  static int IsGameRated();
  static void SetIsGameRated(int rated);
  /// Despite its name, 0 until the first brain game has been opened.
  static int isFreshInstall();
  static void SetIsFreshInstall(int played);
  static int IsDailyRewardOpen();
  static void SetIsDailyRewardOpen(int opened);

  // --- The chosen game and level; see also Navigation. ---

  static int CurrentSelectPuzzle();
  static void SetCurrentSelectPuzzle(int game_number);
  static int MergeGameValue();
  static void SetMergeGameValue(int board_game);
  static int GetGameLevel();
  static void SetLevel(int level);

  // --- Progress under a key of the caller's choice. ---

  /// Marks `level` as done, so that the next one opens.
  static void UnLockedLevel(std::string_view key, int level);
  static bool CheckCompleteLevel(std::string_view key, int level);
  static int GetCurrentLevel(std::string_view key);
  static void SetCurrentLevel(std::string_view key, int level);
  static int GetTotalCorrectSubLevel(std::string_view game_name);
  static void SetTotalCorrectSubLevel(std::string_view game_name, int value);
  static int GetTotalAttemptSubLevel(std::string_view game_name);
  static void SetTotalAttemptSubLevel(std::string_view game_name, int value);

  // --- Question progress: a level's next question, and its right answers so far. ---

  static int GetLastQuestionOfTrivia(int level);
  static void SetLastQuestionOfTrivia(int level, int question);
  static int TotalCorrectQuestionsOfTrivia(int level);
  static void SetTotalCorrectQuestionOfTrivia(int level, int count);
  static int GetLastQuestionOfMathPuzzle(int level);
  static void SetLastQuestionOfMathPuzzle(int level, int question);
  static int GetTotalQuestionOfMathPuzzle(int level);
  static void SetTotalQuestionOfMathPuzzle(int level, int count);
  static int GetLastQuestionOfHalfWord(int level);
  static void SetLastQuestionOfHalfWord(int level, int question);
  static int TotalCorrectQuestionsOfHalfWord(int level);
  static void SetTotalCorrectQuestionOfHalfWord(int level, int count);
  static int GetLastQuestionOfHiddenAlphabat(int level);
  static void SetLastQuestionOfHiddenAlphabat(int level, int question);
  static int TotalCorrectQuestionsOfHiddenAlphabat(int level);
  static void SetTotalCorrectQuestionOfHiddenAlphabat(int level, int count);

  // --- Never stored: these outlive the scenes, but not the program. ---

  /// The level was entered through the game-over screen's Continue.
  static bool& isContinueButton();
  static bool& isShowedOffer();
  static int& triviaTotalQuestions();

  // --- Recipes. ---

  static constexpr Color GetHintColor() { return Color::Hex(0xFFC90F); }
  static constexpr Color GetCorrectColor() { return Color::Hex(0x4EED5B); }
  static constexpr Color GetWrongColor() { return Color::Hex(0xED4E5C); }

  /// A half goes to the even neighbour.
  static float Round(float value, int digits);
  /// `divider` near-equal parts of `total`, the larger ones first; one 0 when `divider` is 0.
  static std::vector<int> DistributeInteger(int total, int divider);

  /// Scales `target`, then flashes `text` yellow, red and white.
  static void TweenScale(Node& target, Node& text, Vec2 scale, Ease ease);
  /// Grows from nothing when `scale` is 1 or more, and shrinks from full size when it is 0 or less.
  static void TweenScale(Node& target, float seconds, float scale, Ease ease, float delay = 0,
                         Action on_complete = {}, Action on_start = {});
  static void TweenScaleWithSFX(Node& target, float seconds, float scale, Ease ease, float delay,
                                Action on_start);
  static void WinkOut(Node& target, float shrink_after, float shrink_seconds, float scale,
                      Action on_complete = {});
  static void DoImageColor(Node& image, Color start, Color middle, Color end, Action on_start = {},
                           Action on_complete = {});
  static void TweenColor(Node& image, Color color);
};

}  // namespace nook
