#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "hub/model/configs.h"

namespace nook {
class Store;
}

namespace nook::hub {

/// The numbers are stored.
enum class ProgressStatus { kRunning = -1, kClaimable = -2, kClaimed = -3 };

/// How far a task or an achievement has come.
struct LocalData {
  /// The kind of an achievement; -1 for a task.
  int type = 0;
  int value = 0;
  /// The task, or the achievement's current tier.
  int key = 0;
  ProgressStatus status = ProgressStatus::kRunning;
};

/// Counters that become claimable at a target, each stored as it changes.
class ProgressData {
 public:
  virtual ~ProgressData() = default;

  /// Null for an id without a record.
  const LocalData* Get(int id) const;
  bool isFinised(int id) const;
  /// Adds `value` to the counter, or with `is_merge` false sets the counter to it.
  void Add(int id, int value, bool is_merge = true);
  /// Sets the counter if `value` beats it, and says whether it did.
  bool Raise(int id, int value);

 protected:
  ProgressData(Store& store, std::string key_prefix, Signal<int>& changed);

  /// The counter at which a running record becomes claimable.
  virtual int TargetOf(const LocalData& record) const = 0;

  std::string GetLocalKey(int id) const { return key_prefix_ + std::to_string(id); }
  std::optional<LocalData> GetLocalData(int id) const;
  void SetLocalData(int id, const LocalData& record);

 private:
  Store& store_;
  std::string key_prefix_;
  Signal<int>& changed_;
  std::map<int, LocalData> records_;
};

/// The daily tasks, by their id.
class TaskData final : public ProgressData {
 public:
  TaskData(Store& store, const Table<TTask>& table, Signal<int>& changed);

  /// Claims a task; false unless it was claimable.
  bool Finish(int id);
  /// Starts every task again.
  void Reset();

 private:
  int TargetOf(const LocalData& record) const override;

  const Table<TTask>& table_;
};

/// The achievements, by their kind. Each runs through a chain of tiers.
class AchiveData final : public ProgressData {
 public:
  AchiveData(Store& store, const Table<TAchive>& table, Signal<int>& changed);

  /// The tier that a kind has come to, or null.
  const TAchive* TierOf(int type) const;
  /// Claims the current tier and moves on to the next; false unless it was claimable.
  bool Finish(int type);

 private:
  int TargetOf(const LocalData& record) const override;
  void Read(const TAchive& first_tier);
  void LeaveTier(LocalData record);

  const Table<TAchive>& table_;
};

}  // namespace nook::hub
