#pragma once

#include <functional>

#include "assessment/chain.h"
#include "ui/buttons.h"
#include "ui/surfaces.h"

namespace nook::assessment {

/// One category on the assessment page: its test buttons, or a lock. It shows what the stored flags
/// say and keeps no state.
class CategoryPanel : public ui::Tray {
 public:
  explicit CategoryPanel(const Category& category);

  void UpdateButtons();
  /// A column under the test buttons, which is hidden with them while the panel is locked.
  Node& extras() const;

  /// These set a flag of this category, and tell `flags_changed`.
  void OnUnlockNextButtonOnly();
  void TestForwardLevelComplete() { SetDone(0); }
  void TestBackWardLevelComplete() { SetDone(1); }
  void TestWordLevelComplete() { SetDone(2); }
  void TestAphabetsLevelComplete() { SetDone(3); }

  /// Any panel may depend on the flag, so its listener refreshes them all.
  Signal<> flags_changed;
  /// The keys of a test are stored, and its scene can be loaded.
  Signal<> test_chosen;

 private:
  void OnEnable() override;
  void AddLock();
  void AddUnlockNextButton();
  void AddTestButton(int index);
  void SetDone(int index);

  const Category& category_;
  Label* progress_ = nullptr;
  Node* lock_ = nullptr;
  Node* buttons_ = nullptr;
  Node* extras_ = nullptr;
  Node* unlock_next_ = nullptr;
};

}  // namespace nook::assessment
