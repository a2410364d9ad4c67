/*
 * Lays out an introduction card and colours the examples in its rules. The rules are split into
 * lines and then words, each word in capitals is wrapped in a colour tag without its punctuation,
 * and everything is joined again with the same separators.
 */
#include "ui/instruction_card.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/engine.h"

namespace nook::ui {
namespace {

constexpr float kFullBadgeSide = 260;
constexpr float kCompactBadgeSide = 104;
constexpr Insets kFullPadding{56, 72};
constexpr Insets kCompactPadding{kMargin, 36};

// Letters, digits and the gap of a pattern such as C_T; quotes, brackets and marks are not.
bool IsOfExample(unsigned char c) { return std::isalnum(c) || c == '_'; }

// Needs one capital and no small letter: "C_T" and "B2" pass, "The" and "12" do not. The
// characters are unsigned because the <cctype> functions are undefined for negative values.
bool IsCapitals(const std::string& word) {
  return std::ranges::any_of(word, [](unsigned char c) { return std::isupper(c); }) &&
         std::ranges::none_of(word, [](unsigned char c) { return std::islower(c); });
}

std::string Colored(std::string_view text, Color color) {
  // Turns a share of 0 to 1 into 0 to 255, so kBrand gives the tag <color=#5B45E0>.
  const auto byte = [](float share) { return std::lround(share * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g),
                     byte(color.b), text);
}

std::string MarkLine(const std::string& line, Color color) {
  std::vector<std::string> words = Split(line, ' ');
  bool opens_sentence = true;
  for (std::string& word : words) {
    // At the start of a line or after a full stop, "A" is taken for the article and stays plain,
    // while the one in "the letter A" is coloured.
    const bool is_article = opens_sentence && word == "A";
    // Set before the skip below, because plain words end sentences too.
    opens_sentence = word.ends_with('.');
    if (!IsCapitals(word) || is_article) continue;
    // For "CAT", with its quotes and comma, begin is 1 and end is 4, so only CAT is coloured.
    // IsCapitals() has made sure that there is a letter to find.
    const size_t begin = std::ranges::find_if(word, IsOfExample) - word.begin();
    const size_t end = word.rend() - std::ranges::find_if(word.rbegin(), word.rend(), IsOfExample);
    word =
        word.substr(0, begin) + Colored(word.substr(begin, end - begin), color) + word.substr(end);
  }
  return Join(words, " ");
}

}  // namespace

std::string WithExamplesMarked(std::string_view rules, Color color) {
  std::vector<std::string> lines = Split(rules, '\n');
  for (std::string& line : lines) line = MarkLine(line, color);
  return Join(lines, "\n");
}

InstructionCard::InstructionCard(Heading heading, const std::string& rules, Size size)
    : Card(size == Size::kCompact ? Layout::Column(kGap, kCompactPadding)
                                  : Layout::Column(kWideGap, kFullPadding)) {
  const bool compact = size == Size::kCompact;
  // A compact card has the badge and the title side by side, a full one has them stacked.
  Node& top = compact ? AddRow(kGap) : AddColumn(kWideGap);
  top.Add<Badge>({.align = Align::kCentre}, std::move(heading.emoji), heading.tint,
                 compact ? kCompactBadgeSide : kFullBadgeSide);
  top.Add<Label>({.name = "Title"}, std::move(heading.title),
                 OnPaper(compact ? kButtonText : kTitle));
  Add<Label>({.name = "IntructionText"}, WithExamplesMarked(rules, kBrand),
             Soft(compact ? kNote : kBody));
}

StartButton::StartButton(Action action)
    : Button(Tr("Start"), std::move(action), kAction, "play_arrow") {}

}  // namespace nook::ui
