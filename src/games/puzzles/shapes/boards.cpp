#include "games/puzzles/shapes/boards.h"

namespace nook::puzzles {
namespace {

constexpr Vec2 kPlaceSize{150, 158};
constexpr float kShapeSide = 132;
constexpr float kPlaceGap = 14;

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
    : Card(Layout::Column(0, ui::kGap)), fit_(Add<FitBox>({.height = kFill})) {
  SetHeight(kFill);
}

void SequenceRow::Build(const ShapePattern& pattern, const std::vector<std::string>& shapes) {
  fit_.DestroyChildren();
  Node& row = fit_.AddRow(kPlaceGap);
  for (const char symbol : pattern.symbols) {
    if (symbol == ShapePattern::kBlank) {
      blank_ = &row.Add<FlipCard>(kPlaceSize, kUnknownSide);
    } else {
      row.Add<Emoji>(shapes[symbol - '0'], kShapeSide);
    }
  }
  places_ = row.children();
  for (Node* place : places_) place->SetScale(0);
}

void SequenceRow::FillBlank(const std::string& shape) {
  blank_->TurnTo({.picture = shape, .fill = ui::kMist});
}

}  // namespace nook::puzzles
