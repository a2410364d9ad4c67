/*
 * Keeps the seven-day sign-in chain and the daily rollover in the store. The chain is the day
 * reached, the date of its last step and a state for each day, all read afresh at every query.
 * RunSerialDay decides whether today earns a step, StepTo records it and Claim turns the open day
 * into gems. GlobalTimer runs the same check when a day passes, after it has reset the tasks.
 */
#include "hub/model/sign_in.h"

#include "engine/services/store.h"
#include "hub/model/hub_state.h"

namespace nook::hub {
namespace {

constexpr char kDayKey[] = "LocalData_SerialLogin";
constexpr char kLastStepKey[] = "LocalData_LastLogin";
constexpr char kStatesKey[] = "LocalData_SignData";
constexpr char kRolloverKey[] = "LocalData_Timer";

constexpr int kSameDay = 0;
constexpr int kNextDay = 1;
constexpr int kChainBroken = -1;

}  // namespace

void LoginData::Initialize() {
  if (!hub_.player.IsNewUser()) RunSerialDay();
}

int LoginData::GetSerialStatus() const {
  if (GetSerialLoginCount() == 0) return kNextDay;
  const DateTime now = hub_.calendar.Now();
  // A chain whose date was lost goes on, where reading "today" would hold it for ever.
  const int days_away = now.DaysSince(ReadDate(hub_.store, kLastStepKey, now.AddDays(-1)));
  // A date ahead of today, as after the clock is set back, gives a negative count and breaks the
  // chain just as a gap of two days does.
  return days_away == kSameDay || days_away == kNextDay ? days_away : kChainBroken;
}

void LoginData::RunSerialDay() {
  const int status = GetSerialStatus();
  if (status == kChainBroken) StepTo(1);
  // The remainder wraps the week: 0 leads to day 1, 3 to day 4, and 7 back to day 1.
  if (status == kNextDay && !FirstClaimableDay()) StepTo(GetSerialLoginCount() % kDays + 1);
}

std::optional<int> LoginData::FirstClaimableDay() const {
  for (int day = 1; day <= kDays; ++day) {
    if (StateOf(day) == DayState::kClaimable) return day;
  }
  return std::nullopt;
}

bool LoginData::Claim(int day) {
  const TActivity* record = hub_.configs.TActivitys.Find(day);
  // The range check has to come before StateOf, which indexes the list with day - 1 unchecked.
  if (record == nullptr || day < 1 || day > kDays) return false;
  if (StateOf(day) != DayState::kClaimable) return false;
  SetSignInData(day, DayState::kClaimed);
  hub_.player.AddDiamond(record->Item);
  return true;
}

int LoginData::GetSerialLoginCount() const { return ReadInRange(hub_.store, kDayKey, 0, kDays); }

std::vector<int> LoginData::GetSignInData() const {
  const ListShape shape{.count = kDays, .highest = static_cast<int>(DayState::kClaimed)};
  return ReadNumbers(hub_.store, kStatesKey, shape).value_or(std::vector<int>(kDays));
}

void LoginData::SetSignInData(int day, DayState state) {
  std::vector<int> states = GetSignInData();
  states[day - 1] = static_cast<int>(state);
  WriteNumbers(hub_.store, kStatesKey, states);
  changed.Emit();
}

// SetSignInData sends the signal, so it comes last, when the day and the date are already stored.
void LoginData::StepTo(int day) {
  if (day == 1) WriteNumbers(hub_.store, kStatesKey, std::vector<int>(kDays));
  hub_.store.SetInt(kDayKey, day);
  WriteDate(hub_.store, kLastStepKey, hub_.calendar.Now());
  SetSignInData(day, DayState::kClaimable);
}

void GlobalTimer::Initialize() {
  const DateTime now = hub_.calendar.Now();
  // Memory keeps the earlier date while the store gets today's, so the first Update can still
  // notice a day that passed while the hub was closed.
  last_rollover_ = ReadDate(hub_.store, kRolloverKey, now);
  WriteDate(hub_.store, kRolloverKey, now);
}

bool GlobalTimer::Update() {
  const DateTime now = hub_.calendar.Now();
  if (now.SecondsSince(last_rollover_) / DateTime::kSecondsPerDay == 0) return false;
  last_rollover_ = now;
  WriteDate(hub_.store, kRolloverKey, now);
  // The reset comes before the signal because the task page redraws from the records when it hears
  // it.
  hub_.tasks.Reset();
  RefreshHandle.Emit();
  hub_.login.RunSerialDay();
  hub_.player.ResetSkinFreeTime();
  hub_.player.ResetFirstShare(0);
  return true;
}

}  // namespace nook::hub
