#pragma once

#include <map>

#include "hub/pages/hub_page.h"

namespace nook {
class Label;
}

namespace nook::hub {

class ProgressRow;

/// A page of rows, each a counter on its way to an award. The rows slide in whenever it is shown.
/// The button of the row with id 7 is named "Claim7".
class ProgressPage : public HubPage {
 protected:
  using HubPage::HubPage;

  void AddProgressRow(int id);
  virtual void Refresh();
  void OnEnable() override;

  virtual void BindDataToUI(int id, ProgressRow& row) = 0;
  virtual void OnClickButton(int id) = 0;

 private:
  void EntranceAni();

  std::map<int, ProgressRow*> rows_;
};

/// The daily tasks.
class TaskPage final : public ProgressPage {
 public:
  explicit TaskPage(Hub& hub);

 private:
  void Refresh() override;
  void BindDataToUI(int id, ProgressRow& row) override;
  void OnClickButton(int id) override;

  Label* summary_ = nullptr;
};

/// The achievements, each at the tier that it has come to.
class Achive final : public ProgressPage {
 public:
  explicit Achive(Hub& hub);

 private:
  void BindDataToUI(int type, ProgressRow& row) override;
  void OnClickButton(int type) override;
};

}  // namespace nook::hub
