#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "hub/model/constant.h"
#include "hub/model/stored_text.h"

namespace nook::hub {

struct HubState;

/// The numbers are stored.
enum class SkinStatus { kOwned = 0, kLocked = 1, kTrial = 2 };
inline constexpr int kSkinCount = 2;

/// The hub's player: level, gems, scores, the one saved game and skins. Everything but the count of
/// continues lives in the store, where a damaged value reads as its default.
class GM {
 public:
  /// The record of a CONNECT category that cannot be entered yet.
  static constexpr int kLockedCategory = -1;

  explicit GM(HubState& hub);

  /// Notes the install date on the first visit.
  void Init();
  DateTime GetInstallTime() const;
  /// Whether today is the install day.
  bool IsNewUser() const;

  int lv() const;
  /// Experience within the current level.
  int exp() const;
  /// Says whether a level was gained. Without `announce`, a level gained is stored but not yet
  /// told: the caller tells it later through AddExpHandle.
  bool AddExp(int value, bool announce = true);

  /// Gems are the hints of the other games.
  int gems() const;
  bool isFullGEM(int value) const { return gems() >= value; }
  /// Pays kGemsPerAward; `value` is only passed on to the listeners.
  void AddDiamond(int value, bool is_play_ani = true);
  /// The caller checks the balance first.
  void ConsumeGEM(int value);

  /// The continues bought in this run of MERGE PLUS.
  int ConsumeCount() const { return consume_count_; }
  void AddConsumeCount() { ++consume_count_; }
  void ResetConsumeCount() { consume_count_ = 0; }

  GameId GetSavedGameID() const;
  void SetSavedGameID(GameId game);
  bool isSavedGame() const { return GetSavedGameID() != GameId::kNone; }
  void SaveGame(const std::vector<int>& board, const std::vector<int>& life);
  std::optional<std::vector<int>> GetSavedGameMap(ListShape shape) const;
  std::optional<std::vector<int>> GetSavedLife(ListShape shape) const;
  /// How far the FRANTIC TALLY board has slid; y is negative downwards.
  Vec2 GetSavedPos() const;
  void SavePos(Vec2 offset);

  /// The score of the run in play; for CONNECT, the level in play.
  int GetScore(GameId game) const;
  void SaveScore(GameId game, int score);
  /// The best score; for CONNECT, the highest level won. It is only ever raised.
  int GetScoreRecord(GameId game) const;
  void SaveScoreRecord(GameId game, int score);
  /// The highest level won in a CONNECT category: 0 for none, or kLockedCategory. Only ever raised.
  int GetG003ScoreRecord(int category) const;
  void SaveG003ScoreRecord(int category, int level);

  bool isFirstGame() const;
  void SetFristGame();
  bool IsFirstFinishGame() const;
  /// Counts a finished game, up to ten.
  void SetFirstFinishGame();
  bool isFirstShare() const;
  void ResetFirstShare(int value);

  /// Skins count from 1.
  int GetLocalSkinID() const;
  void SetLocalSkinID(int skin);
  std::vector<SkinStatus> GetSkinData() const;
  void SetSkinData(int skin, SkinStatus status);
  /// The day on which a skin's free trial began.
  DateTime GetSkinFreeTime(int skin) const;
  void SetSkinFreeTime(int skin, DateTime start);
  /// Locks the skins whose trial has run out.
  void ResetSkinFreeTime();

  /// True in about `percent` of a hundred calls.
  bool IsRandomStatus(int percent);

 private:
  std::vector<int> ReadTriple(std::string_view key) const;
  std::vector<int> ReadSkinData() const;

  HubState& hub_;
  Store& store_;
  int consume_count_ = 0;
};

}  // namespace nook::hub
