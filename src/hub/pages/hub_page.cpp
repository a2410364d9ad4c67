/*
 * Builds the frame that the hub's pages share: a filling column with an optional heading, and a
 * return action that asks the hub for the main page.
 */
#include "hub/pages/hub_page.h"

#include "ui/ui.h"

namespace nook::hub {

HubPage::HubPage(Hub& hub, std::string title, std::string subtitle)
    : Node(Layout::Column(ui::kGap).Justified(Justify::kStart)), hub_(hub) {
  SetSize(kFill, kFill);
  // This drops the subtitle too, even if one was given.
  if (title.empty()) return;
  Node& heading = AddColumn(0);
  heading.Add<Label>(std::move(title), ui::kTitle);
  if (subtitle.empty()) return;
  heading.Add<Label>(std::move(subtitle), ui::kNote.WithColor(ui::kSoftWhite));
}

void HubPage::OnClickReturn() { hub_.events.OnClickPageButtonHandle.Emit(page::kMain, 0); }

}  // namespace nook::hub
