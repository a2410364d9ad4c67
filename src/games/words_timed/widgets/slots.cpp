/*
 * Builds the cells of a board and keeps track of its slots for dropped tiles and for hints. Add
 * numbers each slot by its place in the list and ties its press to SelectedRowIndex and its change
 * to the board's callback. Selection, hints and letters() all go by these numbers. The list only
 * points to nodes that were added to a parent, and Clear drops the pointers without removing the
 * nodes.
 */
#include "games/words_timed/widgets/slots.h"

#include <algorithm>

#include "ui/ui.h"

namespace nook::words_timed {
namespace {

/// A black cell is only a dot: a dark square would pass for an empty slot.
constexpr float kBlackCellSide = 24;
constexpr Color kGreenSlot = ui::kAction;

}  // namespace

Node& AddBoardZone(Node& parent, Layout layout, float max_scale) {
  return parent.Add<FitBox>({.height = kFill}, max_scale).Add<DropZoneController>(layout);
}

ui::Tile& AddGivenCell(Node& parent, std::string letter) {
  return parent.Add<ui::Tile>({.width = kCellSize.x, .height = kCellSize.y}, std::move(letter));
}

DropItemController& Slots::Add(Node& parent, Vec2 size) {
  // Taken before the push below, so it equals the slot's index in slots_.
  const int number = count();
  auto& slot = parent.Add<DropItemController>(
      {.name = fmt::format("Slot {}", number), .width = size.x, .height = size.y});
  // The handler keeps `this`, so the Slots object must stay in place for as long as its slots can
  // be pressed.
  slot.on_press = [this, number] { SelectedRowIndex(number); };
  slot.on_changed = on_changed_;
  slots_.push_back(&slot);
  return slot;
}

Node& Slots::Add(Node& parent, const MarkerGrid::Cell& cell) {
  if (cell.kind == MarkerGrid::Kind::kSlot) return Add(parent);
  if (cell.kind == MarkerGrid::Kind::kGiven) return AddGivenCell(parent, cell.letter);
  Node& black = parent.Add({.width = kCellSize.x, .height = kCellSize.y});
  black.Add<Box>({.width = kBlackCellSide, .height = kBlackCellSide}, ui::kShade, kRound);
  return black;
}

void Slots::Clear() {
  slots_.clear();
  // Both numbers belong to the old board; kept, they could name a wrong slot of the new one, or
  // none.
  touched_.reset();
  last_hinted_.reset();
}

Texts Slots::letters() const {
  Texts letters;
  for (const DropItemController* slot : slots_) letters.push_back(slot->data());
  return letters;
}

// This also holds for a board without slots.
bool Slots::full() const { return std::ranges::all_of(slots_, &DropItemController::isOccupied); }

bool Slots::HintSelected(const std::string& text) { return HintEach({selected()}, {text}); }

bool Slots::HintSelectedOnce(const std::string& text) {
  if (!CanHintSelectedOnce(text)) return false;
  HintSelected(text);
  last_hinted_ = selected();
  return true;
}

bool Slots::CanHintSelectedOnce(const std::string& text) const {
  // Before the first hint last_hinted_ has no value and so differs from every number. Once slot 2
  // had its hint, 2 is refused until HintSelectedOnce has served another slot.
  return last_hinted_ != selected() && CanHintSelected(text);
}

bool Slots::CanHintEach(const std::vector<int>& numbers, const Texts& texts) {
  return !numbers.empty() && texts.size() >= numbers.size() && !Has(texts, "");
}

bool Slots::HintEach(const std::vector<int>& numbers, const Texts& texts) {
  // Checked as a whole before the loop, so a refusal leaves no slot half done. Surplus texts are
  // ignored: slots 3 and 5 with three texts use the first two.
  if (!CanHintEach(numbers, texts)) return false;
  for (int i = 0; i < Count(numbers); ++i) slots_[numbers[i]]->ShowHint(texts[i]);
  return true;
}

void Slots::SelectedRowIndex(int number) {
  // selected() still gives the old slot here, or slot 0 before the first touch, so this must come
  // before touched_ changes. A second touch of the same slot turns it off and on again, and it
  // ends lit.
  slots_[selected()]->SetHighlighted(false);
  touched_ = number;
  slots_[number]->SetHighlighted(true);
}

void PaintGreen(DropItemController& slot) {
  slot.SetColor(kGreenSlot);
  slot.SetTileFill(ui::kRight);
}

}  // namespace nook::words_timed
