#pragma once

#include "arcade/oneline/rules.h"
#include "arcade/shared/simple_pool.h"
#include "engine/widgets/fit_box.h"

namespace nook::arcade::oneline {

/// The darker tone of a colour, for the edges of cells and of the line.
Color GetDarkColor(Color color);

/// One cell of the board: a wall, a free tile, or a tile under the line.
class OneLineBlock : public Node {
 public:
  OneLineBlock();

  /// Makes it a fresh cell of a new board, and pops it in.
  void Show(bool is_wall, Color face);
  void Tint(Color face);
  /// The bounce of a wall when the board is won.
  void Ripple(float delay);

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  bool is_wall_ = false;
  /// The colour that it has, or is on its way to.
  Color face_;
};

/// The board: its cells, the line that follows the finger across them, and the win.
class OneLineGameplayControl : public FitBox {
 public:
  OneLineGameplayControl();

  void StartNewGame(const Level& level);
  /// A board without walls on which any cell starts a line. Lifting the finger logs the level text.
  void CreateLevelEditorBoard(int columns, int rows);
  /// Puts the cells and the finger away.
  void Clear();

  /// Replaces the line with the start of the solution.
  void Hint();
  /// A hand that shows the way through the board, over and over.
  void ShowFinger();

  /// The line on the board; null while there is no board.
  const Line* line() const { return line_ ? &*line_ : nullptr; }
  bool IsWon() const { return line_ && !editing_ && line_->IsComplete(); }

  Signal<> won;

 private:
  void HideFinger();
  void Press(Vec2 point);
  void DragTo(Vec2 point);
  void Release();
  void Enter(int cell);
  void CheckWin();
  void PlayPipePlaceAudio(float pitch_change);

  Vec2 CentreOf(int cell) const;
  std::optional<int> CellAt(Vec2 point) const;
  void ShowLine();
  Vec2 Tip() const;
  void DrawLine(Canvas& canvas) const;

  Node& field_;
  SimplePool<OneLineBlock> pool_;
  Node& stroke_;
  Node& finger_;
  std::vector<OneLineBlock*> blocks_;

  std::optional<Line> line_;
  Color line_color_;
  bool editing_ = false;
  /// Where the finger is, during a drag that began on the head of the line.
  std::optional<Vec2> drag_;
  float audio_pitch_ = 0;
  float start_scale_ = 1;
};

}  // namespace nook::arcade::oneline
