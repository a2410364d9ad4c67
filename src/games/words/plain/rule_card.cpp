#include "games/words/plain/rule_card.h"

#include <algorithm>
#include <cctype>

#include "engine/base/strings.h"
#include "ui/ui.h"

namespace nook::words {
namespace {

constexpr float kBadgeSize = 104;
constexpr Insets kPadding{ui::kMargin, 36, ui::kMargin, 44};

bool IsCapitals(const std::string& word) {
  return std::ranges::any_of(word, [](unsigned char c) { return std::isupper(c); }) &&
         std::ranges::none_of(word, [](unsigned char c) { return std::islower(c); });
}

// Instructions write their examples in capitals.
std::string WithExamplesMarked(const std::string& paragraph) {
  std::vector<std::string> words = SplitWords(paragraph);
  bool opens_sentence = true;
  for (std::string& word : words) {
    const bool is_article = opens_sentence && word == "A";
    opens_sentence = word.ends_with('.');
    if (IsCapitals(word) && !is_article) word = fmt::format("<color=#FFC90F>{}</color>", word);
  }
  return Join(words, " ");
}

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
    card_.Add<Label>(WithExamplesMarked(paragraph), ui::Left(ui::kNote).WithColor(ui::kSoftWhite));
  }
}

void RuleCard::ArrangeChildren() {
  const float needed = MeasureChild(card_, size().x).y;
  card_.SetOpacity(needed <= size().y ? 1 : 0);
  PlaceChild(card_, {0, size().y - needed, size().x, needed});
}

}  // namespace nook::words
