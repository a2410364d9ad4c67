#pragma once

#include "ui/buttons.h"

namespace nook::hub {

/// A number on a coloured block.
class NumberBlock : public ui::Tile {
 public:
  enum class Kind {
    /// Coloured by the number; multiples of five from 10 on wear a decoration.
    kMergePlus,
    /// Signed.
    kLife,
    /// Coloured by the power of two.
    kFranticTally,
  };

  NumberBlock(Kind kind, int number, Vec2 size);

  int Number() const { return number_; }
  void setNum(int number);
  /// Loses its text, swells and fades in that colour, and is then destroyed.
  Tween FadeOut(Color color);

 protected:
  void DrawOver(Canvas& canvas) const override;

 private:
  Kind kind_;
  int number_ = 0;
};

}  // namespace nook::hub
