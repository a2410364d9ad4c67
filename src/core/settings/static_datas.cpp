/*
 * Reads and writes the player's numbers in the current engine's store, keeps a few values in
 * memory for the run, and builds short animations. Stored values are not cached here, so a getter
 * sees what was last set from any scene. Counters go through SetCounter, which also signals the
 * Wallet. A key string ties a getter to its setter and to what players have already saved, so
 * renaming one would lose their value.
 */
#include "core/settings/static_datas.h"

#include <cmath>
#include <string>

#include "core/economy/wallet.h"
#include "engine/engine.h"
#include "engine/services/store.h"

namespace nook {
namespace {

// What a player has until the first value is stored. Changing these does not touch counters that
// are already in the store.
constexpr int kFirstHints = 250;
constexpr int kFirstLives = 25;
constexpr int kFirstSpins = 2;
constexpr int kTrackCount = 3;

// A whole flash lasts two quick steps and a slow one: 0.15 + 0.15 + 0.3 = 0.6 seconds.
constexpr float kQuickSeconds = 0.15f;
constexpr float kSlowSeconds = 0.3f;
constexpr Color kYellow{1, 0.92f, 0.016f};
constexpr Color kRed{1, 0, 0};

// Held by the engine as a service and never written to the store, so a new run begins with these
// defaults.
struct RunValues {
  bool is_continue_button = false;
  bool is_showed_offer = false;
  int trivia_total_questions = 0;
};

RunValues& Memory() { return Engine::Current().Service<RunValues>(); }
Store& Stored() { return Engine::Current().store(); }

// Numbered("Theme", 2) gives "Theme2". Nothing separates the parts, so a key should not end in a
// digit: "A1" with 2 and "A" with 12 would both be "A12".
std::string Numbered(std::string_view key, int number) {
  return std::string(key) + std::to_string(number);
}

void SetCounter(std::string_view key, int value) {
  Stored().SetInt(key, value);
  // Emitted after the value is stored, so that a listener that reads the counter gets the new one.
  Wallet::Instance().changed.Emit();
}

// Adds the three color steps to the end of the sequence, so they start when whatever it already
// holds is over. The node is left in the end color.
Sequence AppendFlash(const Sequence& sequence, Node& node, Color start, Color middle, Color end) {
  return sequence.Append(node.ColorTo(start, kQuickSeconds))
      .Append(node.ColorTo(middle, kQuickSeconds))
      .Append(node.ColorTo(end, kSlowSeconds));
}

}  // namespace

int StaticDatas::HintsInfo() { return Stored().GetInt("Hints", kFirstHints); }
void StaticDatas::SetHintsInfo(int hints) {
  SetCounter("Hints", hints);
  // The other counters leave the moment of writing to the store; hints are flushed with each
  // change.
  Stored().Flush();
}

int StaticDatas::LivesInfo() { return Stored().GetInt("Lives", kFirstLives); }
void StaticDatas::SetLivesInfo(int lives) { SetCounter("Lives", lives); }

int StaticDatas::SpinsInfo() { return Stored().GetInt("SpinsInfo", kFirstSpins); }
void StaticDatas::SetSpinsInfo(int spins) { SetCounter("SpinsInfo", spins); }

int StaticDatas::GameMusic() { return Stored().GetInt("GameMusic", 1); }
void StaticDatas::SetGameMusic(int track) {
  // Tracks count from 1: with three of them, 4 is stored as 1. There is no lower limit, so 0 or
  // less is stored as given.
  Stored().SetInt("GameMusic", track <= kTrackCount ? track : 1);
}

void StaticDatas::UnLockTheme(int theme_index) {
  // The number at the end keeps these entries apart from "ThemeInfo", which holds the theme in
  // use.
  Stored().SetInt(Numbered("Theme", theme_index), 1);
}
int StaticDatas::CheckThemeStatus(int theme_index) {
  return Stored().GetInt(Numbered("Theme", theme_index));
}

// The key carries the getter's name, and the setter has to use the same one. Sound is at full
// volume until a value is stored.
float StaticDatas::GetSoundVolume() { return Stored().GetFloat("GetSoundVolume", 1); }
void StaticDatas::SetSoundVolume(float volume) { Stored().SetFloat("GetSoundVolume", volume); }

float StaticDatas::GetMusicVolume() { return Stored().GetFloat("GetMusicVolume"); }
void StaticDatas::SetMusicVolume(float volume) { Stored().SetFloat("GetMusicVolume", volume); }

int StaticDatas::ThemeInfo() { return Stored().GetInt("ThemeInfo"); }
void StaticDatas::SetThemeInfo(int theme_index) { Stored().SetInt("ThemeInfo", theme_index); }

int StaticDatas::PlayerRank() { return Stored().GetInt("PlayerRank"); }
void StaticDatas::SetPlayerRank(int rank) { Stored().SetInt("PlayerRank", rank); }

float StaticDatas::PlayerRankProgress() { return Stored().GetFloat("PlayerRankProgress"); }
void StaticDatas::SetPlayerRankProgress(float progress) {
  Stored().SetFloat("PlayerRankProgress", progress);
}

float StaticDatas::PlayerRankProgressForWaterSoft() {
  return Stored().GetFloat("PlayerRankProgressForWaterSoft");
}
void StaticDatas::SetPlayerRankProgressForWaterSoft(float progress) {
  Stored().SetFloat("PlayerRankProgressForWaterSoft", progress);
}

int StaticDatas::rateBoxCountInfo() { return Stored().GetInt("rateBoxCount"); }
void StaticDatas::SetRateBoxCountInfo(int count) { Stored().SetInt("rateBoxCount", count); }

int StaticDatas::rateBoxNeverShow() { return Stored().GetInt("rateBoxNeverShow"); }
void StaticDatas::SetRateBoxNeverShow(int never) { Stored().SetInt("rateBoxNeverShow", never); }

int StaticDatas::rateBoxFirstShow() { return Stored().GetInt("rateBoxFirstShow"); }
void StaticDatas::SetRateBoxFirstShow(int count) { Stored().SetInt("rateBoxFirstShow", count); }

int StaticDatas::IsGameRated() { return Stored().GetInt("IsGameRated"); }
void StaticDatas::SetIsGameRated(int rated) { Stored().SetInt("IsGameRated", rated); }

// UserScoreDataBase::ClearAll sets this back to 0, so after a reset the player counts as new
// again.
int StaticDatas::isFreshInstall() { return Stored().GetInt("isFreshInstall"); }
void StaticDatas::SetIsFreshInstall(int played) { Stored().SetInt("isFreshInstall", played); }

int StaticDatas::IsDailyRewardOpen() { return Stored().GetInt("IsDailyRewardOpen"); }
void StaticDatas::SetIsDailyRewardOpen(int opened) { Stored().SetInt("IsDailyRewardOpen", opened); }

// -1 means that no game has been chosen yet, as 0 could be taken for a game number.
// Navigation::ChooseGame stores it together with its own "GameNumber".
int StaticDatas::CurrentSelectPuzzle() { return Stored().GetInt("CurrentSelectPuzzle", -1); }
void StaticDatas::SetCurrentSelectPuzzle(int game_number) {
  Stored().SetInt("CurrentSelectPuzzle", game_number);
}

int StaticDatas::MergeGameValue() { return Stored().GetInt("MergeGameValue"); }
void StaticDatas::SetMergeGameValue(int board_game) {
  Stored().SetInt("MergeGameValue", board_game);
}

int StaticDatas::GetGameLevel() { return Stored().GetInt("GameLevel"); }
// Navigation::ChooseLevel calls this when a level is tapped.
void StaticDatas::SetLevel(int level) { Stored().SetInt("GameLevel", level); }

void StaticDatas::UnLockedLevel(std::string_view key, int level) {
  // CheckCompleteLevel looks for exactly this 1 under the same key and number, so the two calls
  // need the same arguments.
  Stored().SetInt(Numbered(key, level), 1);
}
bool StaticDatas::CheckCompleteLevel(std::string_view key, int level) {
  return Stored().GetInt(Numbered(key, level)) == 1;
}

// The key is used as given, without a prefix, so it must differ from the fixed names in this
// store, such as "Lives" or "GameLevel".
int StaticDatas::GetCurrentLevel(std::string_view key) { return Stored().GetInt(key); }
void StaticDatas::SetCurrentLevel(std::string_view key, int level) { Stored().SetInt(key, level); }

int StaticDatas::GetTotalCorrectSubLevel(std::string_view game_name) {
  return Stored().GetInt(game_name);
}
void StaticDatas::SetTotalCorrectSubLevel(std::string_view game_name, int value) {
  Stored().SetInt(game_name, value);
}

int StaticDatas::GetTotalAttemptSubLevel(std::string_view game_name) {
  return Stored().GetInt(game_name);
}
void StaticDatas::SetTotalAttemptSubLevel(std::string_view game_name, int value) {
  Stored().SetInt(game_name, value);
}

int StaticDatas::GetLastQuestionOfTrivia(int level) {
  // Each level has its own entry, such as "Trivia_LastQ3" for level 3. The other question games
  // follow the same pattern.
  return Stored().GetInt(Numbered("Trivia_LastQ", level));
}
void StaticDatas::SetLastQuestionOfTrivia(int level, int question) {
  Stored().SetInt(Numbered("Trivia_LastQ", level), question);
}

int StaticDatas::TotalCorrectQuestionsOfTrivia(int level) {
  return Stored().GetInt(Numbered("TotalCorrectQsOfTrivia", level));
}
void StaticDatas::SetTotalCorrectQuestionOfTrivia(int level, int count) {
  Stored().SetInt(Numbered("TotalCorrectQsOfTrivia", level), count);
}

int StaticDatas::GetLastQuestionOfMathPuzzle(int level) {
  return Stored().GetInt(Numbered("MathPuzzle_LastQ", level));
}
void StaticDatas::SetLastQuestionOfMathPuzzle(int level, int question) {
  Stored().SetInt(Numbered("MathPuzzle_LastQ", level), question);
}

int StaticDatas::GetTotalQuestionOfMathPuzzle(int level) {
  // Spelled "Maths" here but "Math" in the last-question key. Both spellings are in players'
  // stores, so neither can be tidied without losing progress.
  return Stored().GetInt(Numbered("TotalCorrectQsOfMathsPuzzle", level));
}
void StaticDatas::SetTotalQuestionOfMathPuzzle(int level, int count) {
  Stored().SetInt(Numbered("TotalCorrectQsOfMathsPuzzle", level), count);
}

int StaticDatas::GetLastQuestionOfHalfWord(int level) {
  return Stored().GetInt(Numbered("HalfWord_LastQ", level));
}
void StaticDatas::SetLastQuestionOfHalfWord(int level, int question) {
  Stored().SetInt(Numbered("HalfWord_LastQ", level), question);
}

int StaticDatas::TotalCorrectQuestionsOfHalfWord(int level) {
  return Stored().GetInt(Numbered("TotalCorrectQsOfHalfWord", level));
}
void StaticDatas::SetTotalCorrectQuestionOfHalfWord(int level, int count) {
  Stored().SetInt(Numbered("TotalCorrectQsOfHalfWord", level), count);
}

int StaticDatas::GetLastQuestionOfHiddenAlphabat(int level) {
  return Stored().GetInt(Numbered("HiddenAlphabat_LastQ", level));
}
void StaticDatas::SetLastQuestionOfHiddenAlphabat(int level, int question) {
  Stored().SetInt(Numbered("HiddenAlphabat_LastQ", level), question);
}

int StaticDatas::TotalCorrectQuestionsOfHiddenAlphabat(int level) {
  return Stored().GetInt(Numbered("TotalCorrectQsOfHiddenAlphabat", level));
}
void StaticDatas::SetTotalCorrectQuestionOfHiddenAlphabat(int level, int count) {
  Stored().SetInt(Numbered("TotalCorrectQsOfHiddenAlphabat", level), count);
}

// These return references, so the call is also the setter: isContinueButton() = true. The value
// belongs to the current engine, and a reference should not be kept beyond it.
bool& StaticDatas::isContinueButton() { return Memory().is_continue_button; }
bool& StaticDatas::isShowedOffer() { return Memory().is_showed_offer; }
int& StaticDatas::triviaTotalQuestions() { return Memory().trivia_total_questions; }

// Shifts the wanted digits before the point, rounds and shifts back: 1.25 to one digit becomes
// 12.5, then 12, then 1.2. The even neighbour comes from nearbyint in the default rounding mode;
// std::round would give 1.3.
float StaticDatas::Round(float value, int digits) {
  const float factor = std::pow(10.0f, static_cast<float>(digits));
  return std::nearbyint(value * factor) / factor;
}

// 10 in 4 parts has a share of 2.5 and a remainder of 2, so the first two parts are rounded up and
// the others down: 3, 3, 2, 2. The parts add up to the total when it is 0 or more and the divider
// is positive. A negative divider gives an empty list.
std::vector<int> StaticDatas::DistributeInteger(int total, int divider) {
  // Must come first, because the remainder below is undefined for a divider of 0.
  if (divider == 0) return {0};
  // A double holds any int exactly, which a float does not, so ceil and floor stay right for large
  // totals.
  const double share = static_cast<double>(total) / divider;
  std::vector<int> parts;
  for (int i = 0; i < divider; ++i) {
    parts.push_back(static_cast<int>(i < total % divider ? std::ceil(share) : std::floor(share)));
  }
  return parts;
}

void StaticDatas::TweenScale(Node& target, Node& text, Vec2 scale, Ease ease) {
  // The flash is appended to the same sequence, so the text changes color only after the 0.3
  // seconds of scaling.
  const Sequence pop = target.NewSequence().Append(target.ScaleTo(scale, kSlowSeconds).Eased(ease));
  AppendFlash(pop, text, kYellow, kRed, kWhite);
}

void StaticDatas::TweenScale(Node& target, float seconds, float scale, Ease ease, float delay,
                             Action on_complete, Action on_start) {
  // The starting scale is set at once, not after the delay, so a target that grows in stays hidden
  // while it waits. A scale between 0 and 1 starts from whatever the target has now.
  if (scale >= 1) target.SetScale(0);
  if (scale <= 0) target.SetScale(1);
  target.ScaleTo(scale, seconds)
      .Eased(ease)
      .Delay(delay)
      .OnStart(std::move(on_start))
      .OnComplete(std::move(on_complete));
}

void StaticDatas::TweenScaleWithSFX(Node& target, float seconds, float scale, Ease ease,
                                    float delay, Action on_start) {
  // Adds no sound itself; on_start is the caller's place to play one. The empty action stands for
  // on_complete, which this form does not offer.
  TweenScale(target, seconds, scale, ease, delay, {}, std::move(on_start));
}

void StaticDatas::WinkOut(Node& target, float shrink_after, float shrink_seconds, float scale,
                          Action on_complete) {
  // Starts from the target's present scale. The wait is part of the sequence, so with 1 second
  // before and 0.5 seconds of shrinking, on_complete runs after 1.5 seconds.
  target.NewSequence()
      .Wait(shrink_after)
      .Append(target.ScaleTo(scale, shrink_seconds))
      .Eased(Ease::kOutSine)
      .OnComplete(std::move(on_complete));
}

void StaticDatas::DoImageColor(Node& image, Color start, Color middle, Color end, Action on_start,
                               Action on_complete) {
  // The actions are set on the whole sequence, so they frame all three color steps and do not run
  // for each one.
  AppendFlash(image.NewSequence(), image, start, middle, end)
      .OnStart(std::move(on_start))
      .OnComplete(std::move(on_complete));
}

void StaticDatas::TweenColor(Node& image, Color color) { image.ColorTo(color, kQuickSeconds); }

}  // namespace nook
