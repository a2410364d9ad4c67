/*
 * Reads the store and privacy page addresses from the engine's configuration and opens them, with
 * an empty text standing for an address that is not set.
 */
#include "core/menu/web_links.h"

#include "core/settings/static_datas.h"
#include "ui/ui.h"

namespace nook {
namespace {

std::string StorePage() { return Engine::Current().ConfigText("storePageUrl"); }

}  // namespace

bool HasStorePage() { return !StorePage().empty(); }

void DisplayReviewPop() {
  Log::Info("Mindnook");
  Engine::Current().OpenUrl(StorePage());
}

void Rate() {
  // The flag is set at the press, whatever the player then does on the page.
  StaticDatas::SetIsGameRated(1);
  DisplayReviewPop();
}

WebLinks::WebLinks(Action on_rate) : Node(Layout::Row(ui::kGap)) {
  if (HasStorePage()) {
    Add<ui::Button>({.name = "Rate", .width = kFill}, Tr("Rate us"), std::move(on_rate), ui::kGlass,
                    "star");
  }
  if (const std::string page = engine().ConfigText("privacyPageUrl"); !page.empty()) {
    Add<ui::Button>(
        {.name = "Privacy", .width = kFill}, Tr("Privacy"),
        [this, page] { engine().OpenUrl(page); }, ui::kGlass, "policy");
  }
  // With neither address set the row has no children, so it switches itself off.
  SetActive(!children().empty());
}

}  // namespace nook
