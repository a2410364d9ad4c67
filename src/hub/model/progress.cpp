/*
 * Counts progress towards daily tasks and achievement tiers, with each record held in memory and
 * written through to the store. Tasks are filed by their ID, achievements by their type, whose
 * record moves from tier to tier. Add makes a running record claimable once it meets its target,
 * and Finish then claims it. The constructors replace records that no longer fit the table, which
 * lets TargetOf rely on finding the key.
 */
#include "hub/model/progress.h"

#include "core/helpers/numbers.h"
#include "hub/model/constant.h"
#include "hub/model/stored_text.h"

namespace nook::hub {
namespace {

constexpr int kTaskType = -1;
// The lower bound applies to all four numbers, so GetLocalData still has to check the value and
// the upper end of the status.
constexpr ListShape kRecordShape{.count = 4, .lowest = static_cast<int>(ProgressStatus::kClaimed)};

LocalData FreshTask(int id) { return {.type = kTaskType, .key = id}; }

/// An achievement that has just come to a tier, which its counter may meet already.
LocalData AtTier(const TAchive& tier, int counter) {
  return {.type = tier.Type,
          .value = counter,
          .key = tier.ID,
          .status = counter < tier.Value ? ProgressStatus::kRunning : ProgressStatus::kClaimable};
}

}  // namespace

ProgressData::ProgressData(Store& store, std::string key_prefix, Signal<int>& changed)
    : store_(store), key_prefix_(std::move(key_prefix)), changed_(changed) {}

const LocalData* ProgressData::Get(int id) const {
  const auto found = records_.find(id);
  return found == records_.end() ? nullptr : &found->second;
}

// True only between reaching the target and claiming the award; a claimed record is no longer
// finished in this sense.
bool ProgressData::isFinised(int id) const {
  return Get(id) != nullptr && Get(id)->status == ProgressStatus::kClaimable;
}

// Adds to the counter or, without is_merge, replaces it. A record past the running state keeps its
// status but goes on counting, which later tiers build on. Unknown IDs are ignored.
void ProgressData::Add(int id, int value, bool is_merge) {
  if (Get(id) == nullptr) return;
  LocalData record = *Get(id);
  record.value = is_merge ? SaturatedSum(record.value, value) : value;
  if (record.status == ProgressStatus::kRunning && record.value >= TargetOf(record)) {
    record.status = ProgressStatus::kClaimable;
  }
  SetLocalData(id, record);
  changed_.Emit(id);
}

bool ProgressData::Raise(int id, int value) {
  // An equal value changes nothing and sends no signal, which suits counters that hold a highest
  // result.
  if (Get(id) == nullptr || value <= Get(id)->value) return false;
  Add(id, value, /*is_merge=*/false);
  return true;
}

std::optional<LocalData> ProgressData::GetLocalData(int id) const {
  const auto fields = ReadNumbers(store_, GetLocalKey(id), kRecordShape);
  if (!fields) return std::nullopt;
  const LocalData record{(*fields)[0], (*fields)[1], (*fields)[2], ProgressStatus{(*fields)[3]}};
  if (record.value >= 0 && record.status <= ProgressStatus::kRunning) return record;
  ReportDamaged(GetLocalKey(id));
  return std::nullopt;
}

void ProgressData::SetLocalData(int id, const LocalData& record) {
  records_[id] = record;
  WriteNumbers(store_, GetLocalKey(id),
               {record.type, record.value, record.key, static_cast<int>(record.status)});
}

TaskData::TaskData(Store& store, const Table<TTask>& table, Signal<int>& changed)
    : ProgressData(store, "LocalData_Task_", changed), table_(table) {
  for (const TTask& task : table_) {
    const std::optional<LocalData> stored = GetLocalData(task.ID);
    // The record is written back even when it was fine, so the store and memory start out equal.
    SetLocalData(task.ID, stored && stored->key == task.ID ? *stored : FreshTask(task.ID));
  }
}

bool TaskData::Finish(int id) {
  // The target is compared again because the table may ask for more than it did when the stored
  // record became claimable.
  if (!isFinised(id) || Get(id)->value < TargetOf(*Get(id))) return false;
  LocalData record = *Get(id);
  record.status = ProgressStatus::kClaimed;
  SetLocalData(id, record);
  return true;
}

void TaskData::Reset() {
  // Claimed and half-done tasks alike return to zero; no signal is sent.
  for (const TTask& task : table_) SetLocalData(task.ID, FreshTask(task.ID));
}

int TaskData::TargetOf(const LocalData& record) const { return table_.Find(record.key)->Value; }

AchiveData::AchiveData(Store& store, const Table<TAchive>& table, Signal<int>& changed)
    : ProgressData(store, "LocalData_Achive_", changed), table_(table) {
  for (const TAchive& tier : table_) {
    // The first row of a type opens its chain and later rows are skipped, so the order of the
    // table matters.
    if (Get(tier.Type) == nullptr) Read(tier);
  }
}

const TAchive* AchiveData::TierOf(int type) const {
  return Get(type) == nullptr ? nullptr : table_.Find(Get(type)->key);
}

bool AchiveData::Finish(int type) {
  if (!isFinised(type)) return false;
  LeaveTier(*Get(type));
  return true;
}

int AchiveData::TargetOf(const LocalData& record) const { return table_.Find(record.key)->Value; }

void AchiveData::Read(const TAchive& first_tier) {
  const int type = first_tier.Type;
  // Levels start at 1, so a new player's level counter does too.
  const LocalData fresh{.type = type, .value = type == kLevelsGained ? 1 : 0, .key = first_tier.ID};
  LocalData record = GetLocalData(type).value_or(fresh);
  const TAchive* tier = table_.Find(record.key);
  if (record.type != type || tier == nullptr || tier->Type != type) {
    // The counter is what the player earned, so it outlasts a tier that is gone.
    ReportDamaged(GetLocalKey(type));
    record = AtTier(first_tier, record.value);
  }
  SetLocalData(type, record);
  // A newer table may have given a finished chain another tier.
  if (record.status == ProgressStatus::kClaimed) LeaveTier(record);
}

// Moves on to the next tier of the same type, or stays claimed at the last one. The counter is
// kept: at 120, a next tier of 150 is running, while one of 110 is claimable at once.
void AchiveData::LeaveTier(LocalData record) {
  record.status = ProgressStatus::kClaimed;
  const TAchive* next = table_.Find(table_.Find(record.key)->Next);
  if (next != nullptr && next->Type == record.type) record = AtTier(*next, record.value);
  SetLocalData(record.type, record);
}

}  // namespace nook::hub
