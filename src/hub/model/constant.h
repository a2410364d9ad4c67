#pragma once

namespace nook::hub {

/// The board games. The numbers are stored, as the saved game and as slots of the score triples.
enum class GameId { kNone = 0, kMergePlus = 1, kFranticTally = 2, kConnect = 3 };

enum class Prop { kNone = 0, kBomb = 1, kHammer = 2, kStar = 3 };

/// What an achievement counts. The numbers are the `Type` of the achievement table.
enum AchievementKind {
  kLevelsGained = 1,
  kBlocksRemoved = 2,
  kHighestMergePlus = 3,
  kPropsUsed = 4,
  kBestScore = 5,
  kHighestFranticTally = 6,
};

/// What a daily task counts. The numbers are the `ID` of the task table.
enum TaskId {
  kTaskBlocksRemoved = 100101,
  kTaskNumbersPlayed = 100102,
  kTaskHighestMergePlus = 100103,
  kTaskHighestFranticTally = 100104,
};

inline constexpr int kMaxPlayerLevel = 120;
/// Every award pays this many gems, whatever amount its table names.
inline constexpr int kGemsPerAward = 5;

/// The guides that a player is shown once.
inline constexpr char kMergePlusTutorialKey[] = "LocalData_guide_game01";
inline constexpr char kMergePlusGuideKey[] = "LocalData_guide_game0102";
inline constexpr char kFranticTallyGuideKey[] = "LocalData_guide_game02";

/// The names that pages and games are asked for by.
namespace page {
inline constexpr char kMain[] = "main";
inline constexpr char kAchievements[] = "achive";
inline constexpr char kTasks[] = "task";
inline constexpr char kSkins[] = "skin";
inline constexpr char kSignIn[] = "activity";
inline constexpr char kTutorial[] = "G00103";
inline constexpr char kConnectLevels[] = "G003";
inline constexpr char kStartMergePlus[] = "Game01";
inline constexpr char kStartConnect[] = "Game03";
}  // namespace page

/// Keys of the hub's language table.
namespace message {
inline constexpr char kTooFewGems[] = "TXT_NO_50001";
inline constexpr char kTaskClaimed[] = "TXT_NO_50006";
inline constexpr char kAchievementAward[] = "TXT_NO_50015";
inline constexpr char kAchievementRunning[] = "TXT_NO_50016";
inline constexpr char kAchievementDone[] = "TXT_NO_50017";
inline constexpr char kQuit[] = "TXT_NO_50052";
inline constexpr char kCategoryLocked[] = "TXT_NO_50055";
inline constexpr char kTutorialDone[] = "TXT_NO_50060";
}  // namespace message

}  // namespace nook::hub
