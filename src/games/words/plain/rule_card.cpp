/*
 * Shows the instruction on a tray at the foot of its node, and hides it when the node is too low
 * for it.
 */
#include "games/words/plain/rule_card.h"

#include "engine/base/strings.h"
#include "ui/instruction_card.h"
#include "ui/ui.h"

namespace nook::words {
namespace {

constexpr float kBadgeSize = 104;
constexpr Insets kPadding{ui::kMargin, 36, ui::kMargin, 44};

}  // namespace

RuleCard::RuleCard(const std::string& picture, const std::string& instruction)
    : card_(Add<ui::Tray>(
          {.name = "RuleCard", .width = kFill, .align = Align::kBottom, .overlay = true},
          Layout::Column(ui::kGap, kPadding))) {
  Node& heading = card_.AddRow(ui::kGap);
  heading.Add<ui::Badge>(picture, 0, kBadgeSize);
  heading.Add<Label>({.width = kFill}, Tr("How to play"), ui::Left(ui::kButtonText));
  for (const std::string& paragraph : SplitLines(instruction)) {
    if (paragraph.empty()) continue;
    card_.Add<Label>(ui::WithExamplesMarked(paragraph, ui::kHint),
                     ui::Left(ui::kNote).WithColor(ui::kSoftWhite));
  }
}

// The card's foot stays on the node's foot. With 500 of height and 300 needed, it starts at 200.
// With only 200 it would start at -100 and stick out at the top, so it turns invisible instead.
void RuleCard::ArrangeChildren() {
  const float needed = MeasureChild(card_, size().x).y;
  card_.SetOpacity(needed <= size().y ? 1 : 0);
  PlaceChild(card_, {0, size().y - needed, size().x, needed});
}

}  // namespace nook::words
