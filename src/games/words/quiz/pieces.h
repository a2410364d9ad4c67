#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/buttons.h"
#include "ui/surfaces.h"

// What the word quizzes and their demos are built of.
namespace nook::words {

inline constexpr float kMarkSide = 60;
/// The pieces of a quiz come and go this many seconds apart.
inline constexpr float kTurnSeconds = 0.1f;
/// How long a swell, there and back, takes.
inline constexpr float kSwellSeconds = 1;

constexpr float TurnsSeconds(int turns) { return static_cast<float>(turns) * kTurnSeconds; }

/// Grows a piece from nothing when its turn has come, with a sound.
void AppearInTurn(Node& piece, int turn, const char* sound);
/// Shrinks the pieces away, the last first, and ends a turn after the first has begun to go.
Step ClearInTurn(std::vector<Node*> pieces);
/// The slow pulse of a hint or a verdict.
Tween Swell(Node& piece);
/// Pops a verdict up over the top right corner of the mark's parent, clear of the word there.
void MarkCorner(ui::Mark& mark, bool right);

/// A word, or half of one, that can be picked once.
class WordTile : public ui::Tile {
 public:
  WordTile(std::string word, float font_size);

  /// Greys it and strikes it through.
  void Use();
  void FlashHint();

 private:
  void DrawOver(Canvas& canvas) const override;

  bool used_ = false;
  float struck_ = 0;
};

/// Two slots side by side, which take a pair's tiles from left to right.
class SlotPair : public Node {
 public:
  explicit SlotPair(float gap = ui::kGap);

  /// Lights the slot that is filled next.
  void Invite();
  /// Uses the tile up and flies a copy of it, drawn on top of `sky`, into that slot.
  Step Receive(WordTile* tile, Node* sky, float seconds);
  /// Colours and marks both words.
  virtual void WordCompleted(bool right);

 protected:
  const std::vector<ui::Tile*>& placed() const { return placed_; }
  Node& row() const { return row_; }
  ui::Mark& mark() const { return mark_; }

 private:
  ui::Slot& next_slot() const { return *slots_.at(placed_.size()); }
  void SlotOccupied(const WordTile& tile);

  Node& row_;
  ui::Mark& mark_;
  std::array<ui::Slot*, 2> slots_{};
  std::vector<ui::Tile*> placed_;
};

}  // namespace nook::words
