/*
 * Decides whether the player is asked for a rating now, and shows the prompt. Two stored counters
 * are each compared with a fixed value, and a match on either opens the same dialog, once.
 */
#include "core/menu/rate_app_controller.h"

#include "core/menu/main_menu.h"
#include "core/menu/web_links.h"
#include "core/settings/static_datas.h"
#include "ui/controls.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr int kShowRateBoxCount = 10;
constexpr int kFirstShowCount = 5;

// Each rule, when it holds, moves its counter on.
bool ShowRateBox() {
  const bool wanted = StaticDatas::IsGameRated() == 0 && StaticDatas::rateBoxNeverShow() == 0;
  if (!wanted || StaticDatas::rateBoxCountInfo() != kShowRateBoxCount) return false;
  // Back to 0, so the next prompt by this rule needs the full count of 10 again.
  StaticDatas::SetRateBoxCountInfo(0);
  return true;
}

bool FirstTimeShow() {
  if (StaticDatas::rateBoxFirstShow() != kFirstShowCount) return false;
  // One past the mark: 6 no longer equals 5, so this rule does not hold at the next check.
  StaticDatas::SetRateBoxFirstShow(kFirstShowCount + 1);
  return true;
}

void ToggleDontAskMe(bool never) { StaticDatas::SetRateBoxNeverShow(never ? 1 : 0); }

/// The prompt itself.
class DialogueRateUS : public ui::Dialog {
 public:
  DialogueRateUS()
      : Dialog("🌟", Tr("Enjoying Mindnook?"), Tr("A rating helps other players find it.")) {
    SetName("RatePrompt");
    body().Add<ui::Toggle>({.name = "DontAsk"}, Tr("Don't ask again"),
                           StaticDatas::rateBoxNeverShow() != 0, ToggleDontAskMe);
    AddCloseButton();
    AddButton(Tr("Rate us"), Rate, ui::kAction, "star").SetName("Yes");
  }
};

}  // namespace

void RateAppController::ShowIfDue(MainMenu& menu) {
  if (!HasStorePage()) return;
  // Both rules are called before the test, since each moves its own counter. Inside the || a hit
  // on the first would skip the second, and its prompt would follow at a later check.
  const bool by_count = ShowRateBox();
  const bool early = FirstTimeShow();
  if (by_count || early) menu.NewDialog<DialogueRateUS>().Open();
}

}  // namespace nook
