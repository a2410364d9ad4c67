/*
 * Shows a grid of number blocks and plays the steps of a number game on it. blocks_ says which
 * block sits on which cell and changes as soon as a method is called, while the tweens only catch
 * up on screen. So merges and falls must be played in the order in which the game made them, or
 * blocks_ stops matching its numbers.
 */
#include "hub/board/block_board.h"

#include "engine/widgets/effects.h"
#include "ui/motion.h"

namespace nook::hub {
namespace {

constexpr float kBlockGap = 12;
constexpr float kSlideSeconds = 0.1f;
constexpr float kFallSeconds = 0.3f;
constexpr float kScoreDrift = 30;
constexpr TextStyle kScoreStyle = ui::OnPaper(ui::kNote).OneLine();

}  // namespace

BlockBoard::BlockBoard(NumberBlock::Kind kind, int rows, int columns, Vec2 pitch)
    : kind_(kind),
      rows_(rows),
      columns_(columns),
      pitch_(pitch),
      block_layer_(Add({.width = kFill, .height = kFill})),
      effect_layer_(Add({.width = kFill, .height = kFill})),
      blocks_(rows * columns) {
  const Vec2 whole = pitch * Vec2{columns, rows};
  SetSize(whole.x, whole.y);
}

Vec2 BlockBoard::block_size() const { return pitch_ - Vec2{kBlockGap, kBlockGap}; }

// Rows count from the bottom while y grows downward: with 5 rows, 5 columns and a pitch of 100,
// cell 7 is column 2 of row 1, centred on (250, 350).
Vec2 BlockBoard::CentreOf(int cell) const {
  return (Vec2{cell % columns_, rows_ - 1 - cell / columns_} + Vec2{0.5f, 0.5f}) * pitch_;
}

int BlockBoard::CellAt(Vec2 world) const {
  const Vec2 local = ToLocal(world);
  if (!bounds().Contains(local)) return kNoCell;
  const int column = std::min(static_cast<int>(local.x / pitch_.x), columns_ - 1);
  const int row = std::max(rows_ - 1 - static_cast<int>(local.y / pitch_.y), 0);
  return column + row * columns_;
}

void BlockBoard::LoadBlock(const std::vector<int>& numbers) {
  CancelAll();
  block_layer_.DestroyChildren();
  effect_layer_.DestroyChildren();
  for (int cell = 0; cell < Count(blocks_); ++cell) {
    // The old blocks are destroyed, so no slot may keep its pointer, even where the new number is
    // 0.
    blocks_[cell] = nullptr;
    if (numbers[cell] != 0) CreateBlock(numbers[cell], cell);
  }
}

NumberBlock& BlockBoard::CreateBlock(int number, int cell) {
  auto& block = block_layer_.Add<NumberBlock>({.at = CentreOf(cell)}, kind_, number, block_size());
  Seat(block, cell);
  if (on_tap) {
    block.SetAction([this, &block] {
      // The cell is looked up on each tap, since a fall may have reseated the block; a lifted
      // block is on no cell and ignores the tap.
      if (Has(blocks_, &block)) on_tap(IndexOf(blocks_, &block));
    });
  }
  return block;
}

NumberBlock& BlockBoard::Lift(int cell) {
  NumberBlock& block = *std::exchange(blocks_[cell], nullptr);
  block.SetName("");
  return block;
}

void BlockBoard::Seat(NumberBlock& block, int cell) {
  blocks_[cell] = &block;
  block.SetName(fmt::format("Cell{}", cell));
}

Tween BlockBoard::PlayWave(const Merge& merge, float step) {
  Sequence wave = NewSequence();
  // FindPath sorts the longest route to the front; there must be at least one.
  const int longest = Count(merge.routes.front().paths);
  for (const PathRDM& route : merge.routes) {
    NumberBlock& block = Lift(route.index);
    // Each block slips under the next one on its way, which leaves later.
    block.BringToFront();
    block.SetFill(block.color().Lighter(0.3f));
    PlaySparks(effect_layer_, block.WorldPosition(), block.color(), pitch_.x * 0.7f);
    // Shorter routes wait, and each block moves one cell: if the longest route has 4 cells, one
    // with 2 starts after 2 steps.
    wave.Insert(step * static_cast<float>(longest - Count(route.paths)),
                block.MoveTo(CentreOf(route.paths[1]), kSlideSeconds)
                    .Eased(Ease::kInQuad)
                    .OnComplete([&block] { block.Destroy(); }));
  }
  BlockAt(merge.kept)->BringToFront();
  for (const PathRDM& route : merge.routes) ShowScore(route.index, merge.points_each);
  return wave;
}

void BlockBoard::ShowGrown(int cell, int number) {
  NumberBlock& block = *BlockAt(cell);
  block.setNum(number);
  block.BringToFront();
  ui::Pulse(block, 1.25f);
  PlayShine(block, block.radius(), 0.4f);
}

Tween BlockBoard::PlayFall(const Fall& fall, const NumberBoard& numbers) {
  Sequence falling = NewSequence();
  for (const sDropData& drop : fall.drops) {
    // Pack lists its moves in order, so each target is empty by the time a block is seated there.
    NumberBlock& block = Lift(drop.srcIdx);
    Seat(block, drop.dstIdx);
    falling.Insert(0, block.MoveTo(CentreOf(drop.dstIdx), kFallSeconds));
  }
  // New blocks wait in a stack above their column.
  std::vector<int> waiting(columns_);
  for (const int cell : fall.refills) {
    const int column = cell % columns_;
    // On a board of 5 by 5 the first refill of column 2 starts from cell 27, one row above the
    // top, and the second from 32.
    const Vec2 start = CentreOf(column + (rows_ + waiting[column]++) * columns_);
    NumberBlock& block = CreateBlock(numbers.GetNumber(cell), cell);
    falling.Insert(0, block.MoveTo(CentreOf(cell), kFallSeconds).From(start));
  }
  return falling;
}

void BlockBoard::PlayExplodeEffic(const std::vector<int>& cells) {
  for (const int cell : cells) {
    if (BlockAt(cell) == nullptr) continue;
    NumberBlock& block = Lift(cell);
    PlaySparks(effect_layer_, block.WorldPosition(), block.color(), pitch_.x);
    block.ScaleTo(0, 0.15f).OnComplete([&block] { block.Destroy(); });
  }
}

void BlockBoard::PlayChooseAllEffic() {
  const auto scale_all = [this](float scale) {
    for (Node* block : block_layer_.children()) block->SetScale(scale);
  };
  choosing_.Kill();
  choosing_ = Animate(1, 0.95f, 0.5f, scale_all).Loops(kForever, Loop::kYoyo);
}

void BlockBoard::StopChooseAllEffic() {
  choosing_.Kill();
  // The throb can stop anywhere from 0.95 to 1, so full size is restored.
  for (Node* block : block_layer_.children()) block->SetScale(1);
}

/// The points pop up, drift the way the board empties, and fade.
void BlockBoard::ShowScore(int cell, int points) {
  // Off the centre, to leave the number of the block that takes this cell in sight.
  const bool rises = kind_ == NumberBlock::Kind::kMergePlus;
  // Negative y is up: in MERGE PLUS the points start 60 above the centre and end 90 above it.
  const Vec2 drift{0, rises ? -kScoreDrift : kScoreDrift};
  Node& pill = effect_layer_.Add<Box>({.name = "Points", .at = CentreOf(cell) + drift * 2},
                                      ui::kPaper, kRound, Layout::Stack({20, 2}));
  pill.Add<Label>(fmt::format("+{}", points), kScoreStyle);
  const Sequence life = pill.NewSequence();
  if (rises) {
    life.Append(pill.ScaleTo(1.2f, 0.2f).From(0.5f)).Append(pill.ScaleTo(1, 0.1f)).Wait(0.3f);
  }
  life.Append(pill.MoveBy(drift, 1).Eased(Ease::kOutBack))
      .Join(pill.FadeTo(0, 1).Eased(rises ? Ease::kOutExpo : Ease::kInQuad))
      .OnComplete([&pill] { pill.Destroy(); });
}

}  // namespace nook::hub
