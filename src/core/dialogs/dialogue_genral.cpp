/*
 * Fills one reusable dialog with the contents of many different questions and notices. Each set-up
 * starts by clearing what the last one left, then sets the texts and adds the amount row and
 * buttons it needs. The clearing must come first, because it hides the amount row and destroys the
 * buttons. None of the set-ups opens the dialog; that is left to the caller.
 */
#include "core/dialogs/dialogue_genral.h"

#include <memory>
#include <utility>

#include "core/settings/static_datas.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr char kGem[] = "💎";

// What a button does that sends the dialog away: its action runs only the first time.
Action Once(Action action) {
  // Copies of the lambda share one Action through the pointer, so running any copy uses it up for
  // all of them.
  return [left = std::make_shared<Action>(std::move(action))] {
    PlaySound("DialogAppear");
    // The slot is emptied before the action runs, so an action that leads back here finds an empty
    // one instead of running again.
    Call(std::exchange(*left, nullptr));
  };
}

}  // namespace

// Members are initialised in the order of their declaration, and the row must come first there,
// since the icon and the amount are added to it.
DialogueGenral::DialogueGenral()
    : price_row_(body().Add<Box>(ui::kMist, ui::kButtonRadius, Layout::Row(ui::kGap, ui::kGap))),
      price_icon_(price_row_.Add<Emoji>("", 88)),
      item_price_(price_row_.Add<Label>({.name = "Amount"}, "", ui::OnPaper(ui::kQuestion))) {
  SetName("DialogueGenral");
}

void DialogueGenral::Init(Action on_yes, std::string title, std::string text, bool is_cash) {
  Reset("🛍️", std::move(title), std::move(text));
  ShowAmount(EmojiOf(is_cash ? RewardType::HINT : RewardType::HEART),
             std::to_string(StaticDatas::HintsInfo()));
  AddNo();
  AddYes(std::move(on_yes), Tr("Yes"));
}

void DialogueGenral::Init(Action on_yes, Action on_video, Action on_close, const Offer& offer) {
  Reset("🛍️", offer.title, offer.text);
  ShowAmount(EmojiOf(offer.iconId), std::to_string(offer.amount));
  AddNo(std::move(on_close));
  // This video button goes by the name "OK", unlike the one that AddVideo makes.
  AddButton(Tr("OK"), Once(std::move(on_video)), ui::kHint).SetName("OK");
  // Without a cash price the offer ends here with its close and video buttons, and on_yes is
  // dropped unused.
  if (!offer.isCashAvailable) return;
  // A price of 50 reads "💎 50" when bought with gems and "💡 50" otherwise.
  const std::string currency = offer.purchaseWithGems ? kGem : EmojiOf(RewardType::HINT);
  AddYes(std::move(on_yes), fmt::format("{} {}", currency, offer.price));
}

void DialogueGenral::InitSuscessMessage(std::string title, std::string text) {
  Reset("🎉", std::move(title), std::move(text));
  AddOkButton(*this);
}

void DialogueGenral::InitSpinWheel(std::string title, std::string text, RewardType icon,
                                   int amount) {
  // This resets the dialog and hides the amount row, so ShowAmount has to follow it; the other way
  // round the amount would vanish.
  InitSuscessMessage(std::move(title), std::move(text));
  // The combined reward has a fixed text, and amount is ignored for it.
  if (icon == RewardType::HINT_HEART) {
    ShowAmount(EmojiOf(icon), Tr("Life +5 \n hints +40"));
  } else {
    ShowAmount(EmojiOf(icon), amount != 0 ? std::to_string(amount) : Tr("SPIN AGAIN"));
  }
}

void DialogueGenral::InitDailyReward(const std::string& emoji, int amount,
                                     const std::string& reward_name) {
  InitSuscessMessage(Tr("Daily Reward"),
                     fmt::format("{} {} {}", Tr("You Got"), amount, reward_name));
  ShowAmount(emoji, std::to_string(amount));
}

void DialogueGenral::InitResetLevel(Action on_yes, std::string title, std::string text) {
  Reset("🧹", std::move(title), std::move(text));
  AddNo();
  AddYes(std::move(on_yes), Tr("Yes"));
}

void DialogueGenral::InitUnlockLevel(Action on_yes, std::string title, std::string text,
                                     int amount) {
  Reset("🔓", std::move(title), std::move(text));
  ShowAmount(EmojiOf(RewardType::HINT), std::to_string(amount));
  AddNo();
  AddYes(std::move(on_yes), Tr("Yes"));
}

void DialogueGenral::InitLifeBuy(Action on_video, Action on_close, std::string title,
                                 std::string text) {
  Reset("💔", std::move(title), std::move(text));
  AddNo(std::move(on_close));
  AddVideo(std::move(on_video));
}

void DialogueGenral::InitNoAds() {
  Reset("📺", Tr("No reward"), Tr("The video was closed early or could not be shown."));
  AddOkButton(*this);
}

// Leaves no amount and no buttons. Without this, a second set-up would add its buttons to those of
// the first, whose actions belong to another question.
void DialogueGenral::Reset(std::string emoji, std::string title, std::string text) {
  SetPicture(std::move(emoji));
  SetTitle(std::move(title));
  SetMessage(std::move(text));
  body().SetActive(false);
  buttons().DestroyChildren();
}

void DialogueGenral::ShowAmount(const std::string& emoji, std::string amount) {
  body().SetActive(true);
  price_icon_.SetEmoji(emoji);
  item_price_.SetText(std::move(amount));
}

void DialogueGenral::AddYes(Action on_yes, std::string text) {
  AddButton(std::move(text), Once(std::move(on_yes))).SetName("Yes");
}

// An empty on_close is wrapped as well, so the close button still plays its sound when the caller
// has nothing to run.
void DialogueGenral::AddNo(Action on_close) { AddCloseButton(Once(std::move(on_close))); }

void DialogueGenral::AddVideo(Action on_video) {
  AddButton(Tr("Watch video"), Once(std::move(on_video)), ui::kAction, "smart_display")
      .SetName("WatchVideo");
}

void AddOkButton(ui::Dialog& dialog) {
  ui::Button& ok = dialog.AddButton(Tr("OK"), nullptr);
  ok.SetName("OK");
  // The dialog is held by reference, which works because the handler sits on a button of that same
  // dialog.
  ok.OnBack([&dialog] { dialog.Close(); });
}

}  // namespace nook
