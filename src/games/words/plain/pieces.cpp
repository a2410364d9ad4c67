/*
 * Builds the cards, answer field and scrolling lists that plain puzzles place on their boards. The
 * functions add to the parent they are given and keep no state, so pieces stand in the order of
 * the calls. The list functions return an inner node, not the scroll view itself.
 */
#include "games/words/plain/pieces.h"

#include "engine/widgets/scroll_view.h"
#include "ui/ui.h"

namespace nook::words {
namespace {

// With these, the field under a card stays in the upper half of the screen.
constexpr float kQuestionCardHeight = 480;
constexpr float kWordCardHeight = 240;
constexpr float kMainFieldHeight = 144;
constexpr float kWordSize = 128;
constexpr int kFoundWordsColumns = 3;
constexpr float kFoundWordsHeight = 440;
// Leaves room for the marks on the corners of fields.
constexpr Insets kListPadding{12, 16};

}  // namespace

Node& AddQuestionCard(Node& parent, const std::string& text) {
  auto& card = parent.Add<ui::Card>({.name = "Question", .height = kQuestionCardHeight});
  card.Add<Label>({.height = kFill}, text, ui::OnPaper(ui::kQuestion));
  return card;
}

Node& AddWordCard(Node& parent, const std::string& word) {
  auto& card = parent.Add<ui::Card>({.name = "Question", .height = kWordCardHeight},
                                    Layout::Stack(ui::kGap));
  card.Add<Label>(word, ui::OnPaper(ui::kTitle).WithSize(kWordSize).OneLine());
  return card;
}

// The field is offered at once, so a board that adds other fields afterwards must offer one of
// those itself if it should have the focus.
AnswerField& AddMainField(Node& parent, AnswerField::Check check) {
  auto& field =
      parent.Add<AnswerField>({.height = kMainFieldHeight}, std::move(check), ui::kQuestion.size);
  field.SetPlaceholder(Tr("Type, then press Enter"));
  field.Offer();
  return field;
}

Node& AddScrollingList(Node& parent, int columns, Length height) {
  // The negative margin takes back the padding: the view reaches 12 and 16 further out, while the
  // entries stay in line with the other pieces on the board.
  auto& view = parent.Add<ScrollView>(
      {.name = "Scroll View", .height = height, .margin = {-kListPadding.left, -kListPadding.top}},
      Layout::Column(0, kListPadding).Justified(Justify::kStart));
  return view.content().Add(columns == 1 ? Layout::Column(ui::kGap)
                                         : Layout::Grid(columns, ui::kGap));
}

Node& AddFoundWordsList(Node& parent) {
  return AddScrollingList(parent, kFoundWordsColumns, kFoundWordsHeight);
}

}  // namespace nook::words
