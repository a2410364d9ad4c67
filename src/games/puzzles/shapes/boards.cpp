/*
 * Builds the picture cards and the pattern row that the shape puzzles and their demos share.
 * Everything is created at scale 0, so the caller has to grow it in before it can be seen. The
 * parent nodes keep the cards, and the pointers handed out are only for reaching them. In a row,
 * Build must run before FillBlank, because it sets the blank card that FillBlank turns.
 */
#include "games/puzzles/shapes/boards.h"

namespace nook::puzzles {
namespace {

constexpr Vec2 kPlaceSize{140, 148};
constexpr float kShapeSide = 140;
constexpr float kPlaceGap = 8;
constexpr float kRowCardHeight = 320;
constexpr float kRowPadding = 16;

}  // namespace

std::vector<FlipCard*> AddShapeCards(Node& holder, const std::vector<std::string>& shapes,
                                     Vec2 size) {
  std::vector<FlipCard*> cards;
  for (const std::string& shape : shapes) {
    cards.push_back(&holder.Add<FlipCard>({.name = fmt::format("Option{}", cards.size())}, size,
                                          CardSide{.picture = shape}));
    cards.back()->SetScale(0);
  }
  return cards;
}

SequenceRow::SequenceRow()
    : Card(Layout::Column(0, kRowPadding)), fit_(Add<FitBox>({.height = kFill})) {
  SetHeight(kRowCardHeight);
}

void SequenceRow::Build(const ShapePattern& pattern, const std::vector<std::string>& shapes) {
  fit_.DestroyChildren();
  Node& row = fit_.AddRow(kPlaceGap);
  for (const char symbol : pattern.symbols) {
    if (symbol == ShapePattern::kBlank) {
      blank_ = &row.Add<FlipCard>(kPlaceSize, kUnknownSide);
    } else {
      // The digit becomes an index: '2' - '0' is 2, the third shape. The list must therefore reach
      // as far as the pattern's highest digit.
      row.Add<Emoji>(shapes[symbol - '0'], kShapeSide);
    }
  }
  places_ = row.children();
  for (Node* place : places_) place->SetScale(0);
}

void SequenceRow::FillBlank(const std::string& shape, Turn turn) {
  blank_->TurnTo({.picture = shape, .fill = ui::kMist}, turn);
}

}  // namespace nook::puzzles
