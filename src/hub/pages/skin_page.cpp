/*
 * Shows a card for each skin, with a preview, a name and a status pill, and handles the taps on
 * them. Showing the page or a DoTransiformSkin event rebuilds all the cards from the player's
 * data, so no card has to update itself. A tap on a locked skin opens SkinUnLock, which charges
 * the price, marks the skin as owned and puts it on. A tap on another skin puts it on directly.
 */
#include "hub/pages/skin_page.h"

#include "hub/board/number_block.h"
#include "hub/dialogs/dialog_manager.h"
#include "hub/widgets/flourishes.h"
#include "hub/widgets/skin.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr float kPreviewHeight = 360;

/// A few blocks on the skin's backdrop.
void AddPreview(Node& parent, const SkinLook& look) {
  Box& preview = parent.Add<Box>({.height = kFill, .min_height = kPreviewHeight}, look.backdrop_top,
                                 36, Layout::Row(16));
  preview.SetGradient(look.backdrop_bottom);
  preview.Add<Emoji>({.margin = {0, 0, ui::kGap, 0}}, look.emoji, 190);
  for (const int number : {1, 2, 3}) {
    preview.Add<NumberBlock>(NumberBlock::Kind::kMergePlus, number, Vec2{140, 140});
  }
}

void AddStatus(Node& row, const char* icon, std::string text, Color fill) {
  Node& pill = row.Add<Box>({.name = "img_status", .height = ui::kSmallestButton}, fill, kRound,
                            Layout::Row(12, {28, 0, 36, 0}));
  pill.Add<Icon>(icon, 52, ui::InkOn(fill));
  pill.Add<Label>(std::move(text), ui::kNote.WithColor(ui::InkOn(fill)).OneLine());
}

/// Offers a locked skin for gems. A skin that is bought is put on at once.
class SkinUnLock : public HubDialog {
 public:
  SkinUnLock(Hub& hub, int skin)
      : HubDialog("", fmt::format("Unlock {}?", LookOfSkin(skin).name)), hub_(hub), skin_(skin) {
    const SkinLook& look = LookOfSkin(skin);
    AddPreview(body(), look);
    AddClosingIcon("Close", "close", {});
    buttons().Add<ui::Button>({.name = "Buy", .width = kFill}, "Buy · " + GemsText(look.price),
                              [this] { OnClickBuy(); });
  }

 private:
  // Nothing changes and the dialog stays open when Charge returns false. The skin is marked as
  // owned before it is put on, so that the skin in use is not a locked one even for a moment.
  void OnClickBuy() {
    if (!hub_.Charge(LookOfSkin(skin_).price)) return;
    hub_.player.SetSkinData(skin_, SkinStatus::kOwned);
    hub_.player.SetLocalSkinID(skin_);
    Destroy();
  }

  Hub& hub_;
  int skin_;
};

}  // namespace

Skin::Skin(Hub& hub)
    : HubPage(hub, "Skins", "Choose the colors of the number games."),
      cards_(AddColumn(ui::kWideGap, {.height = kFill})) {
  Listen(hub.events.DoTransiformSkin, [this] { InitUI(); });
}

void Skin::InitUI() {
  cards_.DestroyChildren();
  int skin = 0;
  // Ids count from 1 and the list from 0, so the first status belongs to skin 1. OnClickSkin goes
  // the other way with skin - 1.
  for (const SkinStatus status : hub_.player.GetSkinData()) AddSkin(++skin, status);
}

void Skin::AddSkin(int skin, SkinStatus status) {
  const SkinLook& look = LookOfSkin(skin);
  auto& card =
      cards_.Add<ui::Pressable>({.name = fmt::format("Skin{}", skin), .height = kFill}, ui::kPaper,
                                ui::kCardRadius, Layout::Column(ui::kGap, ui::kGap));
  card.SetAction([this, skin] { OnClickSkin(skin); });
  AddPreview(card.face(), look);
  Node& row = card.face().AddRow(ui::kGap, {.margin = {16, 0, 0, 0}});
  row.Add<Label>({.width = kFill}, look.name, ui::Left(ui::OnPaper(ui::kQuestion)));
  // The lock is tested first, so a locked skin shows its price even if its id is the one in use.
  if (status == SkinStatus::kLocked) {
    AddStatus(row, "lock", GemsText(look.price), ui::kHint);
  } else if (skin == hub_.player.GetLocalSkinID()) {
    AddStatus(row, "check", "In use", ui::kAction);
  } else {
    AddStatus(row, "palette", "Use", ui::kMist);
  }
}

void Skin::OnClickSkin(int skin) {
  if (hub_.player.GetSkinData()[skin - 1] == SkinStatus::kLocked) {
    hub_.dialogs.show<SkinUnLock>(DialogManager::BackKey::kCloses, hub_, skin);
  } else {
    hub_.player.SetLocalSkinID(skin);
  }
}

}  // namespace nook::hub
