/*
 * Puts the word slots, the spelled-out trace and the ring in a column and passes the ring's events
 * on. While a finger slides, on_extended updates the text; when it lifts, the text lingers for
 * half a second and the owner hears the word through on_traced. The owner judges it and calls
 * ShowCurrentFieldData for a word that counts.
 */
#include "games/words/plain/trace_board.h"

#include "core/settings/volumes.h"
#include "ui/ui.h"

namespace nook::words {
namespace {

constexpr int kMostInTwoColumns = 4;
constexpr float kSlotHeight = 108;
constexpr float kSlotGap = 18;
constexpr float kTraceTextHeight = 120;
constexpr float kTraceTextSize = 88;
constexpr float kTraceTextSeconds = 0.5f;

}  // namespace

TraceBoard::TraceBoard(const Texts& boxes, int words, Color traced_color)
    : Node(Layout::Column(ui::kGap)) {
  SetHeight(kFill);
  const int columns = words == kMostInTwoColumns ? 2 : 3;
  // A row of n slots and n - 1 gaps comes out n units narrower than the space between the margins,
  // so rounding does not push its last slot onto the next line.
  const float slot_width =
      (kCanvasWidth - 2 * ui::kMargin + kSlotGap) / static_cast<float>(columns) - kSlotGap - 1;
  Node& slots = Add({.name = "AnswerBG"}, Layout::Wrap(kSlotGap));
  while (Count(slots_) < words) {
    slots_.push_back(&slots.Add<ui::Slot>({.width = slot_width, .height = kSlotHeight}));
  }
  trace_text_ = &Add<Label>({.name = "Trace", .height = kTraceTextHeight}, "",
                            ui::kTitle.WithSize(kTraceTextSize).OneLine());
  ring_ = &Add<FitBox>({.height = kFill}).Add<TraceRing>(boxes, traced_color);

  ring_->on_extended = [this](const std::string& word) { ShowTrace(word); };
  ring_->on_traced = [this](const std::string& word) {
    trace_text_->After(kTraceTextSeconds, [this] { ShowTrace(""); });
    Call(on_traced, word);
  };
}

std::vector<Node*> TraceBoard::Pieces() const {
  std::vector<Node*> pieces = ring_->boxes();
  pieces.insert(pieces.end(), slots_.begin(), slots_.end());
  return pieces;
}

// Slots fill in the order of finding, not of the level's answers. Call it at most once per slot,
// as filled_ is not checked against their number.
void TraceBoard::ShowCurrentFieldData(const std::string& word) {
  auto& tile =
      slots_[filled_++]->Add<ui::Tile>({.width = kFill, .height = kFill}, word, ui::kRight);
  tile.SetFontSize(ui::kButtonText.size);
  ui::GrowIn(tile);
  PlayFeedback("Correct");
}

void TraceBoard::ShowTrace(const std::string& word) {
  // Stops the pending clear of the last trace, which would otherwise wipe the text of a new one.
  trace_text_->KillTweens();
  trace_text_->SetText(word);
}

}  // namespace nook::words
