/*
 * Keeps a hint counter in the engine's store and shows it in a dialog, which follows the counter
 * through its change signal.
 */
#include "arcade/oneline/hint_pop_ups.h"

#include "core/settings/static_datas.h"
#include "engine/engine.h"
#include "engine/services/store.h"

namespace nook::arcade::oneline {
namespace {

constexpr char kHintCountKey[] = "HintCount";
constexpr int kDefaultHintCount = 20;

}  // namespace

int GameDefine::hintCount() const {
  // Read from the store on each call, so there is no second copy to keep in step.
  return engine().store().GetInt(kHintCountKey, kDefaultHintCount);
}

void GameDefine::SetHintCount(int count) {
  if (count < 0) return;
  engine().store().SetInt(kHintCountKey, count);
  // The count is saved before the signal, so listeners that read it back get the new value.
  engine().store().Flush();
  OnHintCountChange.Emit();
}

PopupHint::PopupHint(GameDefine& define, Action use_hint)
    : Dialog("💡", "Use a hint?"),
      define_(define),
      use_hint_(std::move(use_hint)),
      popup_reward_video_(Add<ui::Dialog>("💡", "Not enough hints")) {
  const Action show_amount = [this] { SetMessage(std::to_string(define_.hintCount())); };
  // The signal reports only later changes, so the first amount is set by hand.
  show_amount();
  Listen(define_.OnHintCountChange, show_amount);
  AddCloseButton();
  buttons().Add<ui::Button>(
      {.width = kFill}, "Use hint", [this] { UseHint(); }, ui::kHint);
  popup_reward_video_.AddCloseButton();
}

void PopupHint::UseHint() {
  if (StaticDatas::HintsInfo() < kHintPrice) return popup_reward_video_.Open();
  define_.SetHintCount(define_.hintCount() - kHintPrice);
  use_hint_();
}

}  // namespace nook::arcade::oneline
