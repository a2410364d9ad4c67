#pragma once

#include <array>
#include <string_view>

#include "engine/base/color.h"

namespace nook::arcade::sudoku {

/// The colours of the board and its keys. Every digit colour is readable on every cell colour.
struct Theme {
  std::string_view name;
  Color darkColor;   ///< The lines between boxes, the keys' digits and the start of a flash.
  Color lightColor;  ///< The board's frame, the keys and the theme's own swatch.
  Color defultNumColor;
  Color rightNumColor;
  Color wroungNumColor;
  Color hintNumColor;
  Color boxNormalColor;
  Color boxSelectedColor;
  Color boxHighlight;
  Color boxWithWorngNum;
};

inline constexpr std::array<Theme, 3> kThemes{{
    {.name = "Violet",
     .darkColor = Color::Hex(0x33229E),
     .lightColor = Color::Hex(0xFFFFFF),
     .defultNumColor = Color::Hex(0x211B54),
     .rightNumColor = Color::Hex(0x4B2FE0),
     .wroungNumColor = Color::Hex(0xB00F2A),
     .hintNumColor = Color::Hex(0x4C4778),
     .boxNormalColor = Color::Hex(0xFFFFFF),
     .boxSelectedColor = Color::Hex(0xCFC5FF),
     .boxHighlight = Color::Hex(0xEEEBFB),
     .boxWithWorngNum = Color::Hex(0xFFD3D8)},
    {.name = "Sand",
     .darkColor = Color::Hex(0x4A3015),
     .lightColor = Color::Hex(0xFFF1D2),
     .defultNumColor = Color::Hex(0x35230F),
     .rightNumColor = Color::Hex(0x0F57B0),
     .wroungNumColor = Color::Hex(0xA50F24),
     .hintNumColor = Color::Hex(0x654C2E),
     .boxNormalColor = Color::Hex(0xFFF8E7),
     .boxSelectedColor = Color::Hex(0xFFD470),
     .boxHighlight = Color::Hex(0xF8E8C2),
     .boxWithWorngNum = Color::Hex(0xFFC9BF)},
    {.name = "Mint",
     .darkColor = Color::Hex(0x0F3D38),
     .lightColor = Color::Hex(0xD9F7EA),
     .defultNumColor = Color::Hex(0x0C2F2B),
     .rightNumColor = Color::Hex(0x0A55B5),
     .wroungNumColor = Color::Hex(0xA80F2C),
     .hintNumColor = Color::Hex(0x325C56),
     .boxNormalColor = Color::Hex(0xF2FCF8),
     .boxSelectedColor = Color::Hex(0x96E6C6),
     .boxHighlight = Color::Hex(0xD5F2E6),
     .boxWithWorngNum = Color::Hex(0xFFD3D8)},
}};

}  // namespace nook::arcade::sudoku
