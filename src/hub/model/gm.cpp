/*
 * Keeps the player's level, gems, scores, saved game and skins, mostly as small texts and numbers
 * in the store. Getters read the store afresh and check what they find, so there is no cached copy
 * to keep in step. Setters for values that share one list read the whole list, change one slot and
 * write it back. Where a change is announced, it is stored first, so that listeners who ask again
 * get the new value.
 */
#include "hub/model/gm.h"

#include "core/economy/wallet.h"
#include "core/helpers/numbers.h"
#include "core/settings/static_datas.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/services/store.h"
#include "hub/model/hub_state.h"

namespace nook::hub {
namespace {

constexpr char kLevelKey[] = "LocalData_Lv";
constexpr char kExpKey[] = "LocalData_Exp";
constexpr char kGameIdKey[] = "LocalData_GameId";
constexpr char kScoreKey[] = "LocalData_OldScore";
constexpr char kRecordKey[] = "LocalData_Record_Score";
constexpr char kBoardKey[] = "LocalData_OldGame";
constexpr char kLifeKey[] = "LocalData_OldLife";
constexpr char kPosXKey[] = "LocalData_OldPosX";
constexpr char kPosYKey[] = "LocalData_OldPosY";
constexpr char kInstallKey[] = "LocalData_InitTime";
constexpr char kFirstGameKey[] = "LocalData_FirstGame";
constexpr char kFinishedKey[] = "LocalData_IsFirstFinish";
constexpr char kFirstShareKey[] = "LocalData_FirstShare";
constexpr char kSkinKey[] = "LocalData_SkinID";
constexpr char kSkinDataKey[] = "LocalData_SkinData";
constexpr char kSkinTrialKey[] = "LocalData_SkinFreeTime";

constexpr int kGameCount = 3;
constexpr int kMostFinishesCounted = 10;
// IsFirstFinishGame holds while fewer than this many finished games are counted, that is at 0 and
// 1.
constexpr int kFirstFinishes = 2;
constexpr int kTrialDays = 3;

// Slots count from 0 and games from 1. GameId::kNone gives -1, which the checked at() of the
// callers rejects with an exception.
int SlotOf(GameId game) { return static_cast<int>(game) - 1; }

std::string CategoryKey(int category) {
  return "LocalData_G003_Record_Score_" + std::to_string(category);
}

}  // namespace

GM::GM(HubState& hub) : hub_(hub), store_(hub.store) {}

// Reads the date with the present as fallback and writes it back: the first visit stores now,
// later visits store the same date again.
void GM::Init() { WriteDate(store_, kInstallKey, GetInstallTime()); }

DateTime GM::GetInstallTime() const { return ReadDate(store_, kInstallKey, hub_.calendar.Now()); }

bool GM::IsNewUser() const { return hub_.calendar.Now().DaysSince(GetInstallTime()) < 1; }

int GM::lv() const { return ReadInRange(store_, kLevelKey, 1, kMaxPlayerLevel); }

int GM::exp() const { return std::max(store_.GetInt(kExpKey), 0); }

// A level is left only when the experience exceeds its Exp; the rest carries over. With Exp 100,
// 90 plus 30 gives the next level with 20 left, while 90 plus 10 stays at 100 in the old level.
bool GM::AddExp(int value, bool announce) {
  int level = lv();
  int gathered = SaturatedSum(exp(), value);
  const TPlayer* record = hub_.configs.TPlayers.Find(level);
  // At the top level experience stops at the level's Exp, so the comparison below can no longer
  // report a gain.
  if (record != nullptr && level == kMaxPlayerLevel) gathered = std::min(gathered, record->Exp);
  store_.SetInt(kExpKey, gathered);
  hub_.events.AddExpHandle.Emit(false);
  if (record == nullptr || gathered <= record->Exp) return false;

  // One large award can pass several levels. The level limit also ends the loop when a record's
  // Exp is 0 and nothing is taken off.
  while (gathered > record->Exp && level < kMaxPlayerLevel) {
    gathered -= record->Exp;
    ++level;
    hub_.achievements.Add(kLevelsGained, 1);
    // A level without a record of its own keeps the cost of the last one found.
    if (const TPlayer* next = hub_.configs.TPlayers.Find(level)) record = next;
  }
  store_.SetInt(kExpKey, gathered);
  store_.SetInt(kLevelKey, level);
  if (announce) hub_.events.AddExpHandle.Emit(true);
  return true;
}

int GM::gems() const { return StaticDatas::HintsInfo(); }

void GM::AddDiamond(int value, bool is_play_ani) {
  Wallet::AddHints(kGemsPerAward);
  hub_.events.GetDiamondHandle.Emit(value, is_play_ani);
}

void GM::ConsumeGEM(int value) {
  // The wallet has one call for both directions, so spending is a negative addition.
  Wallet::AddHints(-value);
  hub_.events.ConsumeDiamondHandle.Emit(value);
}

GameId GM::GetSavedGameID() const { return GameId{ReadInRange(store_, kGameIdKey, 0, kGameCount)}; }

void GM::SetSavedGameID(GameId game) { store_.SetInt(kGameIdKey, static_cast<int>(game)); }

// All games share these two keys, so a save replaces that of another game. The game's ID is not
// written here; isSavedGame depends on SetSavedGameID.
void GM::SaveGame(const std::vector<int>& board, const std::vector<int>& life) {
  WriteNumbers(store_, kBoardKey, board);
  WriteNumbers(store_, kLifeKey, life);
}

// The shape comes from the caller, as the size of a valid board differs by game. A list that does
// not fit gives no value.
std::optional<std::vector<int>> GM::GetSavedGameMap(ListShape shape) const {
  return ReadNumbers(store_, kBoardKey, shape);
}

std::optional<std::vector<int>> GM::GetSavedLife(ListShape shape) const {
  return ReadNumbers(store_, kLifeKey, shape);
}

Vec2 GM::GetSavedPos() const { return {store_.GetFloat(kPosXKey), store_.GetFloat(kPosYKey)}; }

void GM::SavePos(Vec2 offset) {
  store_.SetFloat(kPosXKey, offset.x);
  store_.SetFloat(kPosYKey, offset.y);
}

// The three games share one list, a slot each. A list that is absent or does not hold three
// numbers reads as three zeros.
std::vector<int> GM::ReadTriple(std::string_view key) const {
  return ReadNumbers(store_, key, {.count = kGameCount}).value_or(std::vector<int>(kGameCount));
}

int GM::GetScore(GameId game) const { return ReadTriple(kScoreKey).at(SlotOf(game)); }

void GM::SaveScore(GameId game, int score) {
  std::vector<int> scores = ReadTriple(kScoreKey);
  scores.at(SlotOf(game)) = score;
  WriteNumbers(store_, kScoreKey, scores);
}

int GM::GetScoreRecord(GameId game) const { return ReadTriple(kRecordKey).at(SlotOf(game)); }

void GM::SaveScoreRecord(GameId game, int score) {
  std::vector<int> records = ReadTriple(kRecordKey);
  // A tie ends here as well, so listeners hear of real improvements only. The checked access also
  // covers the plain index below.
  if (score <= records.at(SlotOf(game))) return;
  records[SlotOf(game)] = score;
  WriteNumbers(store_, kRecordKey, records);
  hub_.events.OnRefreshMaxScoreHandle.Emit(records);
}

int GM::GetG003ScoreRecord(int category) const {
  const auto record = ReadNumbers(store_, CategoryKey(category), {.count = 1});
  // A category without a stored record counts as locked.
  return record ? record->front() : kLockedCategory;
}

void GM::SaveG003ScoreRecord(int category, int level) {
  // Saving level 0 opens a locked category, because 0 is above kLockedCategory, yet it cannot
  // lower a record already there.
  if (level > GetG003ScoreRecord(category)) WriteNumbers(store_, CategoryKey(category), {level});
}

// The key holds the opposite of the answer: SetFristGame stores true to end the first game.
bool GM::isFirstGame() const { return !store_.GetBool(kFirstGameKey); }

void GM::SetFristGame() { store_.SetBool(kFirstGameKey, true); }

bool GM::IsFirstFinishGame() const { return store_.GetInt(kFinishedKey) < kFirstFinishes; }

void GM::SetFirstFinishGame() {
  const int finished = store_.GetInt(kFinishedKey);
  if (finished < kMostFinishesCounted) store_.SetInt(kFinishedKey, finished + 1);
}

bool GM::isFirstShare() const { return store_.GetInt(kFirstShareKey) == 0; }

// Storing 0 makes the next share count as the first again; another value marks it as done.
void GM::ResetFirstShare(int value) { store_.SetInt(kFirstShareKey, value); }

int GM::GetLocalSkinID() const { return ReadInRange(store_, kSkinKey, 1, kSkinCount); }

void GM::SetLocalSkinID(int skin) {
  store_.SetInt(kSkinKey, skin);
  hub_.events.DoTransiformSkin.Emit();
}

std::vector<int> GM::ReadSkinData() const {
  const ListShape shape{.count = kSkinCount, .highest = static_cast<int>(SkinStatus::kTrial)};
  // The fallback needs one status for each of the kSkinCount skins, since ResetSkinFreeTime
  // indexes the list without a check. It gives the player skin 1 and locks skin 2.
  return ReadNumbers(store_, kSkinDataKey, shape)
      .value_or(
          std::vector{static_cast<int>(SkinStatus::kOwned), static_cast<int>(SkinStatus::kLocked)});
}

std::vector<SkinStatus> GM::GetSkinData() const {
  std::vector<SkinStatus> statuses;
  for (const int status : ReadSkinData()) statuses.push_back(SkinStatus{status});
  return statuses;
}

void GM::SetSkinData(int skin, SkinStatus status) {
  std::vector<int> statuses = ReadSkinData();
  // Skins count from 1 and the list from 0; a skin outside the list changes nothing.
  if (!IsIndex(statuses, skin - 1)) return;
  statuses[skin - 1] = static_cast<int>(status);
  WriteNumbers(store_, kSkinDataKey, statuses);
}

DateTime GM::GetSkinFreeTime(int skin) const {
  const std::vector<std::string> dates = Split(store_.GetString(kSkinTrialKey), ',');
  const DateTime now = hub_.calendar.Now();
  // A date that is absent or unreadable reads as now, so such a trial looks as if it had just
  // begun.
  return IsIndex(dates, skin - 1) ? DateTime::Parse(dates[skin - 1]).value_or(now) : now;
}

// Rewrites the dates of all skins as one comma-separated text. A skin that had no date gets the
// present one.
void GM::SetSkinFreeTime(int skin, DateTime start) {
  if (skin < 1 || skin > kSkinCount) return;
  std::vector<std::string> dates;
  for (int each = 1; each <= kSkinCount; ++each) {
    dates.push_back((each == skin ? start : GetSkinFreeTime(each)).ToDateString());
  }
  store_.SetString(kSkinTrialKey, Join(dates, ","));
}

void GM::ResetSkinFreeTime() {
  for (int skin = 1; skin <= kSkinCount; ++skin) {
    if (GetSkinData()[skin - 1] != SkinStatus::kTrial) continue;
    // A trial lasts through the third day after its start: a difference of 3 keeps it, 4 locks it.
    if (hub_.calendar.Now().DaysSince(GetSkinFreeTime(skin)) <= kTrialDays) continue;
    SetSkinData(skin, SkinStatus::kLocked);
    // A locked skin must not stay in use, so the player falls back to skin 1, which also tells the
    // listeners.
    if (GetLocalSkinID() == skin) SetLocalSkinID(1);
  }
}

bool GM::IsRandomStatus(int percent) { return hub_.random.Range(1, 100) < percent; }

}  // namespace nook::hub
