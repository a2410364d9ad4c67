/*
 * Animates the word tiles and slots that quizzes and demos share. A tile itself never leaves its
 * place: Receive greys it, flies a temporary copy to the slot and puts a second, lasting copy
 * there. The number of placed words decides which slot is next, so a pair must receive its tiles
 * one after the other. WordCompleted then colours what has been placed.
 */
#include "games/words/quiz/pieces.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "ui/motion.h"

namespace nook::words {
namespace {

constexpr float kSwell = 1.1f;
constexpr float kWordMargin = 10;
constexpr float kStrikeSeconds = 0.3f;
constexpr float kStrikeWidth = 5;
constexpr float kStrikeOverhang = 10;
constexpr Color kUsedInk = kWhite.WithAlpha(0.45f);
constexpr Vec2 kMarkOverhang{10, -12};

ui::Tile& AddCopy(Node& parent, Place place, const WordTile& tile) {
  auto& copy = parent.Add<ui::Tile>(std::move(place), tile.text());
  copy.SetFontSize(tile.label().style().size);
  return copy;
}

}  // namespace

void AppearInTurn(Node& piece, int turn, const char* sound) {
  // The turn becomes a delay: turn 3 starts after 0.3 seconds.
  ui::GrowIn(piece, TurnsSeconds(turn)).OnStart([sound] { PlaySound(sound); });
}

Step ClearInTurn(std::vector<Node*> pieces) {
  // The list is taken by value, so the reversal stays local and the coroutine keeps its copy
  // through the waits.
  std::ranges::reverse(pieces);
  co_await Wait(kTurnSeconds);
  ui::ShrinkOutInTurn(pieces, kTurnSeconds);
  // Six pieces get 0.6 seconds from the start of the shrinking.
  co_await Wait(TurnsSeconds(Count(pieces)));
}

Tween Swell(Node& piece) {
  // A piece that is still growing in would be left at two scales at once.
  piece.CompleteTweens();
  return ui::Pulse(piece, kSwell, kSwellSeconds).Eased(Ease::kOutBack);
}

void MarkCorner(ui::Mark& mark, bool right) {
  mark.SetAlign(Align::kTopRight);
  mark.SetOffset(kMarkOverhang);
  mark.SetOutline(ui::kPaper, kStrikeWidth);
  mark.BringToFront();
  mark.Show(right);
}

WordTile::WordTile(std::string word, float font_size) : Tile(std::move(word)) {
  SetFontSize(font_size);
  label().SetMargin({kWordMargin, 0});
  SetSound("");
}

void WordTile::Use() {
  // Tells a hint that is still swelling not to turn the tile back to paper when it ends.
  used_ = true;
  SetInteractable(false);
  SetFill(ui::kShade);
  label().SetColor(kUsedInk);
  Animate(0, 1, kStrikeSeconds, [this](float struck) {
    struck_ = struck;
    Redraw();
  });
}

void WordTile::FlashHint() {
  const Tween swelling = Swell(*this);
  SetFill(ui::kHint);
  swelling.OnComplete([this] {
    // The tile may have been picked during the swell, and must then keep its used colour.
    if (!used_) SetFill(ui::kPaper);
  });
}

void WordTile::DrawOver(Canvas& canvas) const {
  if (struck_ <= 0) return;
  const float length = label().TextRect().width + 2 * kStrikeOverhang;
  // Centres the full line and lets it grow rightwards. For a text 100 wide on a tile 200 wide, the
  // line is 120 long, starts at 40 and has reached 100 when struck_ is 0.5.
  const Vec2 start = (size() - Vec2{length, 0}) / 2;
  canvas.DrawLine(start, start + Vec2{length * struck_, 0}, kStrikeWidth, kUsedInk);
}

SlotPair::SlotPair(float gap)
    : row_(AddRow(gap, {.width = kFill, .height = kFill})), mark_(Add<ui::Mark>(kMarkSide)) {
  for (ui::Slot*& slot : slots_) slot = &row_.Add<ui::Slot>({.width = kFill, .height = kFill});
  mark_.SetOutline(ui::kPaper, kStrikeWidth);
}

// Needs a free slot: next_slot() throws once both words are placed.
void SlotPair::Invite() { next_slot().SetHighlighted(true); }

Step SlotPair::Receive(WordTile* tile, Node* sky, float seconds) {
  const Vec2 from = tile->size();
  const Vec2 to = next_slot().size();
  // The copy starts with the tile's size and position, converted to the space of `sky`, so it
  // seems to lift off the tile.
  ui::Tile& copy = AddCopy(
      *sky, {.width = from.x, .height = from.y, .at = sky->ToLocal(tile->WorldPosition())}, *tile);
  tile->Use();
  const auto resize = [&copy, from, to](float share) {
    const Vec2 box = from + (to - from) * share;
    copy.SetSize(box.x, box.y);
  };
  // Resizing lasts as long as the flight, so the copy has the slot's size when it lands.
  copy.Animate(0, 1, seconds, resize).Eased(Ease::kInQuad);
  co_await copy.MoveToWorld(next_slot().WorldPosition(), seconds).Eased(Ease::kInBack);
  copy.Destroy();
  // Comes after the landing because it moves next_slot() on, and the flight still aims at the
  // current one.
  SlotOccupied(*tile);
}

void SlotPair::SlotOccupied(const WordTile& tile) {
  // Taken before the push below, which would make next_slot() mean the other slot.
  ui::Slot& slot = next_slot();
  slot.SetColor(kClear);
  slot.SetOutline(kClear, 0);
  placed_.push_back(&AddCopy(slot, {.width = kFill, .height = kFill}, tile));
}

void SlotPair::WordCompleted(bool right) {
  for (ui::Tile* word : placed_) {
    word->SetFill(right ? ui::kRight : ui::kWrong);
    Swell(*word);
  }
  mark_.Show(right);
}

}  // namespace nook::words
