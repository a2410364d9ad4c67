/*
 * Shows one tip and runs a five-second countdown that decides whether leaving pays. The animation
 * drives ShowTimeLeft(), which keeps the collect button disabled until the time is up. The top bar
 * and the collect button both lead to Close(), which reads the verdict from that button's state.
 */
#include "core/ads/tip_card.h"

#include <cmath>

#include "ui/ui.h"

namespace nook {
namespace {

constexpr float kLeaveSeconds = 0.3f;

/// Goes round all the tips before it repeats one.
struct TipTurn {
  explicit TipTurn(Engine& engine) : last(engine.random().Range(0, TipCard::kTipCount)) {}

  int Next() {
    // The result runs from 1 to 20: 0 gives 1, 19 gives 20, and 20 gives 1 again.
    last = last % TipCard::kTipCount + 1;
    return last;
  }

  int last;
};

}  // namespace

TipCard::TipCard(std::function<void(bool earned)> on_closed)
    : Scrim(Engine::Current().backdrop().first), on_closed_(std::move(on_closed)) {
  SetName("TipCard");
  auto& page = Add<ui::Page>(ui::kWideGap);
  page.Add<ui::TopBar>([this] { Close(); }, "", "close").way_out().SetName("Close");

  page.AddSpacer();
  auto& card = page.Add<ui::Card>(Layout::Column(ui::kMargin, {64, 96}));
  card.Add<Emoji>("🧠", 240);
  card.Add<Label>(Tr("Brain tip"), ui::kBody.WithColor(ui::kBrand));
  card.Add<Label>(Tr(fmt::format("Tip{}", engine().Service<TipTurn>().Next())),
                  ui::OnPaper(ui::kQuestion));
  page.AddSpacer();

  bar_ = &page.Add<ui::ProgressBar>(ui::kHint, ui::kShade);
  collect_ = &page.Add<ui::Button>(
      {.name = "Collect"}, "", [this] { Close(); }, ui::kHint);
  // Sets the text and the lock before the animation's first step.
  ShowTimeLeft(kSeconds);
  Animate(kSeconds, 0, kSeconds, [this](float left) { ShowTimeLeft(left); })
      .Eased(Ease::kLinear)
      .Unscaled();
  ui::RiseIn(card).Unscaled();
}

void TipCard::ShowTimeLeft(float seconds) {
  const bool over = seconds <= 0;
  // With 2.4 seconds left the bar is at 0.52 and the text says 3; rounding up keeps 0 from showing
  // while the button is locked.
  bar_->SetFill(1 - seconds / kSeconds);
  collect_->SetEnabled(over);
  collect_->SetFill(over ? ui::kHint : ui::kGlass);
  collect_->SetText(over ? Tr("Collect reward")
                         : fmt::format("{} {:.0f}", Tr("Reward in"), std::ceil(seconds)));
}

void TipCard::Close() {
  // It lingers, so that a double tap does not spend the reward on the button beneath.
  SetInteractable(false);
  FadeTo(0, kLeaveSeconds).Unscaled().OnComplete([this] { Destroy(); });
  // The callback runs now and does not wait for the fade.
  Call(on_closed_, collect_->enabled());
}

}  // namespace nook
