#pragma once

#include "engine/base/color.h"
#include "engine/graphics/text_style.h"

// The palette, the type sizes and the spacing that every screen shares.
namespace nook::ui {

inline constexpr Color kBackdropTop = Color::Hex(0x241C6B);
inline constexpr Color kBackdropBottom = Color::Hex(0x5238C9);

inline constexpr Color kInk = Color::Hex(0x211B54);
inline constexpr Color kSoftInk = Color::Hex(0x5F5A8C);
inline constexpr Color kPaper = kWhite;
inline constexpr Color kMist = Color::Hex(0xEEEBFB);
inline constexpr Color kBrand = Color::Hex(0x5B45E0);

inline constexpr Color kAction = Color::Hex(0x0B7F46);
inline constexpr Color kHint = Color::Hex(0xFFC90F);
inline constexpr Color kRight = Color::Hex(0x4EED5B);
inline constexpr Color kWrong = Color::Hex(0xED4E5C);
inline constexpr Color kHeart = Color::Hex(0xFF7A85);
inline constexpr Color kFrost = Color::Hex(0x3D9BF0);

/// These lie on the backdrop, and so follow any theme.
inline constexpr Color kGlass = kWhite.WithAlpha(0.16f);
inline constexpr Color kShade = Color::Hex(0x0B0730, 0.34f);
inline constexpr Color kScrim = Color::Hex(0x0E0938, 0.86f);
inline constexpr Color kSoftWhite = kWhite.WithAlpha(0.78f);

/// Ink on a light face, white on a dark or see-through one.
constexpr Color InkOn(Color face) {
  return face.a > 0.5f && face.Lightness() > 0.47f ? kInk : kWhite;
}

/// White, for the backdrop. On a card use `OnPaper(kBody)`.
inline constexpr TextStyle kTitle{.size = 72};
inline constexpr TextStyle kQuestion{.size = 64};
inline constexpr TextStyle kButtonText{.size = 52};
inline constexpr TextStyle kBody{.size = 48};
inline constexpr TextStyle kNote{.size = 42};
inline constexpr TextStyle kCaption{.size = 36};

constexpr TextStyle OnPaper(TextStyle style) { return style.WithColor(kInk); }
constexpr TextStyle Soft(TextStyle style) { return style.WithColor(kSoftInk); }
constexpr TextStyle Left(TextStyle style) { return style.WithAlign(TextAlign::kLeft); }
constexpr TextStyle Right(TextStyle style) { return style.WithAlign(TextAlign::kRight); }

inline constexpr float kMargin = 48;
inline constexpr float kGap = 24;
inline constexpr float kWideGap = 32;
inline constexpr float kCardRadius = 48;
inline constexpr float kButtonRadius = 44;
inline constexpr float kTileRadius = 28;
inline constexpr float kLip = 10;

/// With its lip.
inline constexpr float kButtonHeight = 144 + kLip;
inline constexpr float kIconButtonSize = 128;
inline constexpr float kSmallestButton = 96;
inline constexpr float kSmallestCell = 80;

}  // namespace nook::ui
