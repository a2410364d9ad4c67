#pragma once

#include <map>

#include "hub/pages/hub_page.h"

namespace nook::hub {

class ProgressRow;

/// A page of rows, each a counter on its way to an award. The rows slide in whenever it is shown.
/// The button of the row with id 7 is named "Claim7".
class ProgressPage : public HubPage {
 protected:
  ProgressPage(Hub& hub, std::string title, std::string subtitle);

  void AddProgressRow(int id);
  void Refresh();
  void OnEnable() override;

  virtual void BindDataToUI(int id, ProgressRow& row) = 0;
  virtual void OnClickButton(int id) = 0;

 private:
  void EntranceAni();

  Node& list_;
  std::map<int, ProgressRow*> rows_;
};

/// The daily tasks.
class TaskPage final : public ProgressPage {
 public:
  explicit TaskPage(Hub& hub);

 private:
  void BindDataToUI(int id, ProgressRow& row) override;
  void OnClickButton(int id) override;
};

/// The achievements, each at the tier that it has come to.
class AchivePage final : public ProgressPage {
 public:
  explicit AchivePage(Hub& hub);

 private:
  void BindDataToUI(int type, ProgressRow& row) override;
  void OnClickButton(int type) override;
};

}  // namespace nook::hub
